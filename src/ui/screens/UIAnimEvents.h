#pragma once

#include "engine/animation/StateBehaviour.h"
#include "ui/screens/UIAnimEventType.h"

namespace vetora {

/// Tells the listener on the animated object of a state: `hidden` when it is entered, `selected` when it is entered
/// and again when it is left, and every other type when it is left.
class UIAnimEvents final : public StateBehaviour {
public:
    UIAnimEventType animEvent = UIAnimEventType::visible;

    void OnEnter(Animator& animator, const StateInfo& state) override;
    void OnExit(Animator& animator, const StateInfo& state) override;

    VETORA_FIELDS(StateBehaviour, animEvent)

private:
    void Report(const Animator& animator) const;
};

} // namespace vetora
