#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace vetora {

class Object;

/// What a handler learns of a finger, in screen units.
struct PointerEvent {
    int finger = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    /// The finger's whole movement in this frame.
    Vec2 delta{};
    /// The front-most hit where the finger came down, and where it is now; either may be none.
    Ref<Object> pressed;
    Ref<Object> hit;
    bool dragging = false;
};

} // namespace vetora
