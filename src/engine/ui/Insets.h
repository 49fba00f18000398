#pragma once

#include "engine/base/TextForm.h"

namespace vetora {

/// Distances inwards from the edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Box2 Shrink(const Box2& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
    Box2 Grow(const Box2& box) const { return {box.min - Vec2(left, bottom), box.max + Vec2(right, top)}; }
    bool operator==(const Insets&) const = default;
};

/// "all", "leftAndRight,topAndBottom" or "left,top,right,bottom".
VETORA_TEXT_FORM(Insets, "Insets");

} // namespace vetora
