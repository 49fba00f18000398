#pragma once

#include "engine/animation/StateBehaviour.h"
#include "minigames/MinigameAnimatorEventType.h"

namespace vetora {

/// On a state of a prop's animator: tells the running minigame when the animator leaves the state.
class MinigameAnimatorEvents final : public StateBehaviour {
public:
    MinigameAnimatorEventType type = MinigameAnimatorEventType::done;

    VETORA_FIELDS(StateBehaviour, type)

public:
    void OnExit(Animator& animator, const StateInfo& state) override;
};

} // namespace vetora
