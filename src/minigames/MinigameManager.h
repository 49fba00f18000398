#pragma once

#include "core/movement/AnimalAnimEventType.h"

namespace vetora {

/// Until minigames exist, none runs to close.
class MinigameManager {
public:
    static bool OnBack() { return false; }
    /// What the patient's animation reports to the running minigame.
    static void OnAnimalEvent(AnimalAnimEventType /*type*/) {}
};

} // namespace vetora
