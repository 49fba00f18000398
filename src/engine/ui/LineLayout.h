#pragma once

#include "engine/ui/Layout.h"

namespace vetora {

/// Lines its children up. Those that stretch along the line share what the others leave; across the line each child
/// sits where its own anchor says.
class LineLayout : public Layout {
protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    Vec2 Divide(std::vector<Item>& items, const Box2& area) const override;

    int axis;
};

/// From left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

/// From top to bottom.
class Column final : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

} // namespace vetora
