/*
 * Passes the end of an icon's animation to UIRewards, which then advances that icon's state.
 */
#include "ui/rewards/FlyingRewardEvent.h"

#include "ui/rewards/UIRewards.h"

namespace vetora {

void FlyingRewardEvent::OnExit(Animator& animator, const StateInfo& /*state*/) {
    UIRewards::OnAnimationDone(animator, animEvent == FlyingRewardEventType::visible);
}

} // namespace vetora
