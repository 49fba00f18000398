#pragma once

#include "engine/ui/Insets.h"
#include "engine/ui/UiComponent.h"

namespace vetora {

/// Makes the object's rectangle stop fingers without showing anything.
class HitArea : public UiComponent {
public:
    HitArea() : UiComponent(Role::hitArea) {}

    /// Both are in the object's own space.
    virtual bool Covers(Vec2 point, const Box2& bounds) const { return grow.Grow(bounds).Contains(point); }

protected:
    explicit HitArea(Role role) : UiComponent(role) {}

private:
    /// How far it reaches beyond the rectangle.
    Insets grow;

    VETORA_FIELDS(Component, grow)
};

} // namespace vetora
