/*
 * Passes the start or end of an animation state on to the listener on the animated object. For a
 * UIGroup that report ends its active time and can complete a pending switch of states.
 */
#include "ui/screens/UIAnimEvents.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "ui/screens/IAnimEventsListener.h"

namespace vetora {

void UIAnimEvents::OnEnter(Animator& animator, const StateInfo& /*state*/) {
    if (animEvent == UIAnimEventType::hidden || animEvent == UIAnimEventType::selected)
        Report(animator);
}

void UIAnimEvents::OnExit(Animator& animator, const StateInfo& /*state*/) {
    if (animEvent != UIAnimEventType::hidden)
        Report(animator);
}

void UIAnimEvents::Report(const Animator& animator) const {
    if (auto* listener = animator.GetObject().Get<IAnimEventsListener>())
        listener->OnAnimEvent(animEvent);
}

} // namespace vetora
