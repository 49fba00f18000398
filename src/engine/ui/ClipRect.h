#pragma once

#include "engine/ui/Insets.h"
#include "engine/ui/UiComponent.h"

namespace vetora {

/// On a screen canvas, cuts the object's children off at the upright box around its rectangle, for the eye and for
/// the finger.
class ClipRect final : public UiComponent {
public:
    ClipRect() : UiComponent(Role::clipRect) {}

    Box2 Window(const Box2& bounds) const { return inset.Shrink(bounds); }

private:
    Insets inset;

    VETORA_FIELDS(Component, inset)
};

} // namespace vetora
