/*
 * Collects the children that take part and leaves the dividing to the derived class. `Measure`
 * keeps only the size that `Divide` returns, `Arrange` only the cells, which it stores in the
 * children's rectangles. No child moves here; that happens when its `Rect` is next placed.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace vetora {

bool Layout::Item::Stretches(int axis) const {
    return element.rect->anchor.Stretches(axis);
}

Vec2 Layout::Item::Need(Vec2 cellSize) const {
    Rect& rect = *element.rect;
    // This may change the child's size, even when the layout is only being measured. The inset
    // comes off first and is added back to the result.
    rect.FitToContent(cellSize - rect.inset.Total(), element);
    return Vec2(Stretches(0) ? rect.minSize.x : rect.size.x, Stretches(1) ? rect.minSize.y : rect.size.y) +
           rect.inset.Total();
}

Vec2 Layout::Measure(Vec2 room) const {
    std::vector<Item> items = Items();
    return Divide(items, padding.Shrink({{}, room})) + padding.Total();
}

void Layout::Arrange(const Box2& bounds) const {
    std::vector<Item> items = Items();
    Divide(items, padding.Shrink(bounds));
    for (const Item& item : items)
        item.element.rect->cell = item.cell;
}

Box2 Layout::Aligned(Vec2 size, const Box2& area) const {
    // A centred align of 0.5 puts a block of 200 in an area of 300 at (300 - 200) * 1 * 0.5 = 50.
    const Vec2 corner = area.min + (area.Size() - size) * (align.min + align.max) * 0.5F;
    return {corner, corner + size};
}

std::vector<Layout::Item> Layout::Items() const {
    std::vector<Item> items;
    items.reserve(GetObject().Children().size());
    for (const Object* child : GetObject().Children()) {
        if (!child->IsActiveSelf() || child->IsDoomed())
            continue;
        if (const Item item(*child); item.element.rect && !item.element.rect->free)
            items.push_back(item);
    }
    return items;
}

} // namespace vetora
