/*
 * Acts on the enter, update and exit calls of an animator state, as `animEvent` selects. Most of
 * its values reach the AnimalMover on the animator's object through Report; the others write an
 * animator parameter or inform MinigameManager.
 */
#include "core/movement/AnimalAnimEvent.h"

#include "core/movement/AnimalMover.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "minigames/MinigameManager.h"

#include <cmath>

namespace vetora {

void AnimalAnimEvent::OnEnter(Animator& animator, const StateInfo& /*state*/) {
    lastLoop = 1;
    if (animEvent == AnimalAnimEventType::animationStart)
        Report(animator);
    else if (animEvent == AnimalAnimEventType::clearItem)
        animator.SetInt("item", -1);
    else if (animEvent == AnimalAnimEventType::spirometry)
        MinigameManager::OnAnimalEvent(AnimalAnimEventType::spirometry);
}

void AnimalAnimEvent::OnUpdate(Animator& animator, const StateInfo& state) {
    // Nothing happens until the time passes the end of the round being waited for.
    if (lastLoop >= state.normalizedTime)
        return;
    // At 1.02 this becomes 2, so the next round ends past 2. A long frame that jumps to 3.4 gives
    // 4 and one report, not three.
    lastLoop = std::ceil(state.normalizedTime);
    if (animEvent == AnimalAnimEventType::checkIdle) {
        Report(animator);
    } else if (animEvent == AnimalAnimEventType::generateRandom) {
        int value = lastRandVal;
        // Draws 0 to 10 until the value differs from the last, giving a variation of 0 to 1 in
        // tenths.
        while (value == lastRandVal)
            value = Random::Range(0, 11);
        lastRandVal = value;
        animator.SetFloat("variation", static_cast<float>(value) * 0.1F);
    }
}

void AnimalAnimEvent::OnExit(Animator& animator, const StateInfo& /*state*/) {
    if (animEvent == AnimalAnimEventType::leaveAnimState || animEvent == AnimalAnimEventType::animationDone)
        Report(animator);
}

void AnimalAnimEvent::Report(Animator& animator) const {
    if (auto* mover = animator.GetObject().Get<AnimalMover>())
        mover->OnAnimationEvent(animEvent, animType);
    else
        Log::Error("AnimalAnimEvent.OnAnimationEvent - {} has no mover!", animator.GetObject().Name());
}

} // namespace vetora
