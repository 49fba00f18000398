/*
 * Passes a prop animator's state exit, with the configured event type, on to the running minigame.
 */
#include "minigames/MinigameAnimatorEvents.h"

#include "minigames/MinigameManager.h"

namespace vetora {

void MinigameAnimatorEvents::OnExit(Animator& /*animator*/, const StateInfo& /*state*/) {
    MinigameManager::OnMinigameEvent(type);
}

} // namespace vetora
