#pragma once

#include "engine/scene/Component.h"
#include "minigames/HidableObjectType.h"

namespace vetora {

/// A prop of a room that a minigame hides while it runs, or shows again.
class HidableObject final : public Component {
public:
    HidableObjectType type = HidableObjectType::undef;

    VETORA_FIELDS(Component, type)

public:
    /// Set once the prop was hidden; showing switches on only such a prop.
    bool hidden = false;

    void Hide(bool hide);
};

} // namespace vetora
