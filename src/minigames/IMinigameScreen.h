#pragma once

#include "engine/scene/Component.h"
#include "minigames/MinigameScreenID.h"

namespace vetora {

/// An overlay of the minigame screen for one kind of minigame; it lies below the screen group's `screensParent`.
class IMinigameScreen : public Component {
public:
    MinigameScreenID id = MinigameScreenID::none;

    VETORA_FIELDS(Component, id)

public:
    /// Its link in the back-key chain; none of the screens takes the key.
    virtual bool OnBack() { return false; }
};

} // namespace vetora
