/*
 * Turns a sprite, or a plain colour, into textured triangles in the object's own space. `Draw`
 * settles the area, the scale of the borders and the overhang, then takes one of three ways: a fan
 * for a partly filled round picture, a single quad without borders, or nine patches with them. A
 * straight fill only narrows the window that each patch is cut to, so the picture is uncovered and
 * not squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace vetora {

namespace {

/// A rectangle and the part of the picture on it, in shares from the picture's bottom left.
struct Patch {
    Box2 area;
    Box2 picture;

    DrawList::Vertex VertexAt(Vec2 point, Color color) const {
        // A corner that was cut off by the window gets the share that belongs to its place, so
        // cutting does not shift the picture. Shares count from the bottom and the vertex's second
        // coordinate from the top, hence the flip.
        const Vec2 share = picture.min + (point - area.min) / area.Size() * picture.Size();
        return {{point, 0}, {share.x, 1 - share.y}, color};
    }

    void Draw(DrawList& list, const Box2& window, Color color) const {
        const Box2 part = area.Intersection(window);
        if (!part.IsEmpty())
            list.AddQuad({VertexAt(part.min, color), VertexAt({part.min.x, part.max.y}, color),
                          VertexAt(part.max, color), VertexAt({part.max.x, part.min.y}, color)});
    }

    /// From twelve o'clock; `side` is 1 for clockwise and -1 for the other way.
    void DrawSector(DrawList& list, float amount, float side, Color color) const {
        if (area.IsEmpty())
            return;
        const auto rimAt = [&](float turn) {
            const Vec2 direction(side * std::sin(turn * 2 * pi), std::cos(turn * 2 * pi));
            // Dividing by the larger component pushes the point from the circle out to the square:
            // at an eighth of a turn (0.71, 0.71) becomes (1, 1), the top right corner.
            const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
            return VertexAt(area.Center() + onSquare * area.Size() * 0.5F, color);
        };
        std::vector<DrawList::Vertex> fan{VertexAt(area.Center(), color), rimAt(0)};
        // The corners lie at these turns. Each one passed needs its own vertex, or the fan would
        // cut across it. An amount of 0.5 adds the two on its side and then ends at six o'clock.
        for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F})
            if (corner < amount)
                fan.push_back(rimAt(corner));
        fan.push_back(rimAt(amount));
        list.AddFan(fan);
    }
};

Insets Scaled(const Insets& insets, Vec2 scale) {
    return {insets.left * scale.x, insets.top * scale.y, insets.right * scale.x, insets.bottom * scale.y};
}

Box2 FitInto(const Box2& area, Vec2 size) {
    const Vec2 ratio = area.Size() / size;
    // The tighter axis decides: a 100 by 50 picture in a 200 by 200 area has ratios 2 and 4, and
    // becomes 200 by 100.
    const Vec2 half = size * std::min(ratio.x, ratio.y) * 0.5F;
    return {area.Center() - half, area.Center() + half};
}

/// Borders shrink evenly when they have too little room, so that round ends stay round.
Vec2 RimScale(const Sprite::Shape& shape, Vec2 room, float borderScale) {
    const Vec2 borders = shape.border.Total();
    // One scale serves both axes, so the tighter one decides: borders of 40 in a room of 20 bring
    // it down to 0.5 at most.
    for (const int axis : {0, 1})
        if (borders[axis] > 0)
            borderScale = std::min(borderScale, room[axis] / borders[axis]);
    const Vec2 stretch = room / shape.size;
    // An axis without borders has no corners to protect, so the whole picture stretches along it,
    // and the overhang with it.
    return {borders.x > 0 ? borderScale : stretch.x, borders.y > 0 ? borderScale : stretch.y};
}

Box2 FilledPart(Box2 area, Image::Fill fill, float amount) {
    // Pulls back the edge that the fill grows towards: filling right to 0.25 of a width of 200
    // moves the right edge in by 150. A full amount moves nothing.
    const Vec2 missing = area.Size() * (1 - amount);
    area.max -= missing * Vec2(fill == Image::Fill::right, fill == Image::Fill::up);
    area.min += missing * Vec2(fill == Image::Fill::left, fill == Image::Fill::down);
    return area;
}

} // namespace

std::shared_ptr<Texture> Image::GetTexture() const {
    return sprite ? sprite->GetTexture().Share() : nullptr;
}

Vec2 Image::PreferredSize(float /*maxWidth*/) {
    // A part with swapped edges mirrors the picture and has a negative size, which must not reach
    // the layout.
    return sprite ? sprite->Size() * glm::abs(UvRect().Size()) : Vec2();
}

void Image::Draw(DrawList& list, const Placement& placement) {
    if (placement.bounds.IsEmpty() || fillAmount <= 0)
        return;
    const Sprite::Shape shape = sprite ? sprite->GetShape() : Sprite::Shape{Vec2(1)};
    const Box2 area = keepAspect && sprite ? FitInto(placement.bounds, PreferredSize(0)) : placement.bounds;
    const Vec2 scale = RimScale(shape, area.Size(), borderScale);
    // The overhang is added after fitting, so it lies outside the rectangle and takes no room from
    // the picture.
    const Patch whole{Scaled(shape.overhang, scale).Grow(area), UvRect()};
    const float amount = Clamp01(fillAmount);
    list.SetTransform(placement.matrix);
    list.SetTexture(GetTexture());

    if (amount < 1 && (fill == Fill::clockwise || fill == Fill::counterclockwise)) {
        whole.DrawSector(list, amount, fill == Fill::clockwise ? 1 : -1, placement.color);
        return;
    }
    const Box2 window = FilledPart(whole.area, fill, amount);
    if (shape.border == Insets{}) {
        whole.Draw(list, window, placement.color);
        return;
    }

    // Measured in the sprite's units from the corner of its shape, so the overhang begins at
    // negative coordinates.
    const Box2 source = shape.overhang.Grow({{}, shape.size});
    const Box2 sourceMiddle = shape.border.Shrink({{}, shape.size});
    const auto shareOf = [&](Vec2 p) {
        return whole.picture.min + (p - source.min) / source.Size() * whole.picture.Size();
    };
    const Box2 middle = Scaled(shape.border, scale).Shrink(area);
    // Cut lines on the screen and in the picture, in matching order, so that the same indices pick
    // a patch and its share of the picture. The outer patches keep the border's scale and the
    // middle ones take up the rest.
    const std::array cuts{whole.area.min, middle.min, middle.max, whole.area.max};
    const std::array shares{whole.picture.min, shareOf(sourceMiddle.min), shareOf(sourceMiddle.max), whole.picture.max};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cell = [&](const auto& lines) {
                return Box2{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            Patch{cell(cuts), cell(shares)}.Draw(list, window, placement.color);
        }
    }
}

} // namespace vetora
