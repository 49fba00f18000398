#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/HidableObjectType.h"

namespace vetora {

/// A prop of a room that a minigame hides while it runs. Until minigames exist, hiding switches it off.
class HidableObject final : public Component {
public:
    HidableObjectType type = HidableObjectType::undef;

    void Hide(bool hide) { GetObject().SetActive(!hide); }

    VETORA_FIELDS(Component, type)
};

} // namespace vetora
