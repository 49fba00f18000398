#pragma once

#include "engine/ui/Anchor.h"
#include "engine/ui/Element.h"
#include "engine/ui/Insets.h"
#include "engine/ui/UiComponent.h"

#include <vector>

namespace vetora {

/// Gives each active child that has a `Rect` a cell, which that child then anchors to in place of its parent.
class Layout : public UiComponent {
public:
    /// The size that the children need with the padding, when they may have up to `room`.
    Vec2 Measure(Vec2 room) const;
    void Arrange(const Box2& bounds) const;
    Vec2 Gap() const { return gap; }
    const Insets& Padding() const { return padding; }

protected:
    class Item {
    public:
        explicit Item(const Object& child) : element(child) {}

        bool Stretches(int axis) const;
        /// What it needs of a cell of that size, with its inset; along an axis that stretches, its least size.
        Vec2 Need(Vec2 cellSize) const;

        Element element;
        Box2 cell;
    };

    Layout() : UiComponent(Role::layout) {}

    /// Sets every item's cell, and returns the size that they need together.
    virtual Vec2 Divide(std::vector<Item>& items, const Box2& area) const = 0;
    /// Where a block of that size lies in the area, as `align` says.
    Box2 Aligned(Vec2 size, const Box2& area) const;

    Vec2 gap{};

private:
    std::vector<Item> Items() const;

    Insets padding;
    Anchor align;

    VETORA_FIELDS(Component, gap, padding, align)
};

} // namespace vetora
