#pragma once

#include "engine/base/TextForm.h"

namespace vetora {

/// Where a rectangle holds on to its parent, in shares of the parent's size from its bottom left. Along an axis on
/// which `min` and `max` differ, the rectangle stretches between them.
struct Anchor {
    Vec2 min{0.5F};
    Vec2 max{0.5F};
    /// The pivot of a rectangle that has none of its own.
    Vec2 pivot{0.5F};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchor&) const = default;
};

/// A name such as "topLeft" or "fill", a point "x,y", or a range "left,bottom,right,top".
VETORA_TEXT_FORM(Anchor, "Anchor");

} // namespace vetora
