/*
 * Keeps an object's position and its anchored rectangle in step. The position is a rest point,
 * worked out from the area, plus the offset `at`; `placed` remembers what was last written. If the
 * object is found elsewhere, somebody moved it, and `PlaceIn` turns the difference into the new
 * offset. The layout pass fits the size before placing, since the rest point can depend on it.
 */
#include "engine/ui/Rect.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace vetora {

Box2 Rect::BoundsOf(const Object& object) {
    const Element element(object);
    // The recursion climbs to the nearest canvas or the topmost object, and the bounds are worked
    // out on the way back down.
    const Object* parent = element.canvas ? nullptr : object.Parent();
    return element.BoundsBelow(parent ? BoundsOf(*parent) : Box2{});
}

Box2 Rect::Bounds() const {
    return BoundsOf(GetObject());
}

Box2 Rect::ScreenBounds() const {
    return Transformed(Bounds(), GetObject().WorldMatrix());
}

Vec2 Rect::Offset() const {
    return WasMoved() ? Vec2(GetObject().LocalPosition()) - RestPoint(Area()) : at;
}

void Rect::SetOffset(Vec2 offset) {
    at = offset;
    // Accepts the present position as known; otherwise `Place` would take an earlier move for the
    // newest wish and overwrite the offset just set.
    placed = GetObject().LocalPosition();
    Place();
}

void Rect::SetSize(Vec2 newSize) {
    size = newSize;
    Place();
}

void Rect::SetAnchor(const Anchor& newAnchor) {
    // Read before the anchor changes, because a move not yet taken over is measured from the old
    // rest point.
    const Vec2 offset = Offset();
    anchor = newAnchor;
    SetOffset(offset);
}

void Rect::Span(int axis, float from, float to) {
    Anchor spanning = anchor;
    spanning.min[axis] = from;
    spanning.max[axis] = to;
    // With equal shares the extent is 0 either way, whether `SizeIn` treats the axis as stretched
    // or takes this size.
    size[axis] = 0;
    SetAnchor(spanning);
}

void Rect::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    Place();
}

void Rect::SetInset(const Insets& newInset) {
    inset = newInset;
    Place();
}

Box2 Rect::Area() const {
    return AreaBelow(ParentBounds());
}

Box2 Rect::ParentBounds() const {
    const Object* parent = GetObject().Parent();
    return parent ? BoundsOf(*parent) : Box2{};
}

Box2 Rect::BoundsBelow(const Box2& parentBounds) const {
    const Vec2 extent = SizeIn(AreaBelow(parentBounds).Size());
    // A pivot of 0.25 on a width of 200 gives -50 to 150.
    return {-Pivot() * extent, (1.F - Pivot()) * extent};
}

Vec2 Rect::SizeIn(Vec2 areaSize) const {
    Vec2 extent = size;
    for (const int axis : {0, 1})
        if (anchor.Stretches(axis))
            extent[axis] = std::max(0.F, (anchor.max[axis] - anchor.min[axis]) * areaSize[axis]);
    return extent;
}

Vec2 Rect::RestPoint(const Box2& area) const {
    const Vec2 extent = SizeIn(area.Size());
    Vec2 point = area.min + anchor.min * area.Size();
    for (const int axis : {0, 1}) {
        // On a stretched axis the point goes from the lower edge to the pivot. In a cell, an
        // anchor of 1 with pivot 0.5 and extent 100 moves it back by 50, so the rectangle ends at
        // the cell's edge.
        if (anchor.Stretches(axis))
            point[axis] += Pivot()[axis] * extent[axis];
        else if (cell) // Stays inside the cell, wherever the pivot is.
            point[axis] += (Pivot()[axis] - anchor.min[axis]) * extent[axis];
    }
    return point;
}

void Rect::FitToContent(Vec2 areaSize, const Element& element) {
    if (fit == Fit::none || (!element.layout && !element.graphic))
        return;
    const bool fitsWidth = fit != Fit::height && !anchor.Stretches(0);
    const bool fitsHeight = fit != Fit::width && !anchor.Stretches(1);
    const Vec2 present = SizeIn(areaSize);
    // A fitted axis may grow to its maximum, while the other offers its present extent, so that a
    // height can be found for a given width.
    const Vec2 room{fitsWidth ? maxSize.x : present.x, fitsHeight ? maxSize.y : present.y};
    const Vec2 wanted = element.layout ? element.layout->Measure(room) : element.graphic->PreferredSize(room.x);
    if (fitsWidth)
        size.x = Clamp(wanted.x, minSize.x, maxSize.x);
    if (fitsHeight)
        size.y = Clamp(wanted.y, minSize.y, maxSize.y);
}

bool Rect::WasMoved() const {
    // In a cell no move counts, so the next placing undoes it.
    return !cell && Vec2(GetObject().LocalPosition()) != placed;
}

void Rect::PlaceIn(const Box2& area) {
    const Vec3 position = GetObject().LocalPosition();
    const Vec2 rest = RestPoint(area);
    if (WasMoved())
        at = Vec2(position) - rest;
    // In a cell `at` is left out but not cleared, so the offset applies again once the cell is
    // gone.
    placed = cell ? rest : rest + at;
    if (placed != Vec2(position))
        GetObject().SetLocalPosition({placed, position.z});
}

} // namespace vetora
