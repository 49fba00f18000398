#pragma once

#include "engine/base/Ref.h"
#include "minigames/IMinigame.h"

namespace vetora {

/// Until minigames exist, none runs to close.
class MinigameManager {
public:
    /// The running minigame, or none.
    static inline Ref<IMinigame> activeGame;

    static bool OnBack() { return false; }
};

} // namespace vetora
