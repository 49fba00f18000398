#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// Base of the components that a canvas looks for on every visible object in every frame. Their role spares it a
/// search for each class.
class UiComponent : public Component {
public:
    enum class Role { rect, graphic, group, clipRect, hitArea, control, layout, canvas };

    Role GetRole() const { return role; }

protected:
    explicit UiComponent(Role role) : role(role) {}

private:
    Role role;
};

} // namespace vetora
