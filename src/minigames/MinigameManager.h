#pragma once

#include "core/diseases/TherapyID.h"
#include "core/movement/AnimalAnimEventType.h"
#include "engine/base/Ref.h"
#include "minigames/IMinigame.h"

namespace vetora {

/// Until minigames exist, none runs to close.
class MinigameManager {
public:
    /// The running minigame, or none.
    static inline Ref<IMinigame> activeGame;

    static bool OnBack() { return false; }
    /// A minigame runs or is about to start.
    static bool IsMinigameActive() { return static_cast<bool>(activeGame); }
    /// A teleport takes the patient away: an unfinished game ends.
    static void OnTeleportFromMinigame() {}
    /// Starts the minigame of a therapy for the selected patient; none exists yet.
    static void StartMinigame(TherapyID /*therapy*/) {}
    /// What the patient's animation reports to the running minigame.
    static void OnAnimalEvent(AnimalAnimEventType /*type*/) {}
};

} // namespace vetora
