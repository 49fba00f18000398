#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "ui/actionbar/ActionButtonType.h"

namespace vetora {

/// One button of the action bar; its press goes to `ActionButtons.OnAction` with the button.
class ActionButton final : public Component {
public:
    ActionButtonType type = ActionButtonType::undef;

    VETORA_FIELDS(Component, type)

public:
    /// The pressable button on the same object.
    Button* button() const;
};

} // namespace vetora
