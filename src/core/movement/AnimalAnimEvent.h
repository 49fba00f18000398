#pragma once

#include "core/movement/AnimalAnimEventType.h"
#include "engine/animation/StateBehaviour.h"

namespace vetora {

/// Reports a state of a patient's animator to its mover: on entering, at the end of each round, or on leaving.
class AnimalAnimEvent final : public StateBehaviour {
public:
    AnimalAnimEventType animEvent = AnimalAnimEventType::animationDone;
    AnimalSpecialAnimationType animType = AnimalSpecialAnimationType::undef;

    VETORA_FIELDS(StateBehaviour, animEvent, animType)

public:
    void OnEnter(Animator& animator, const StateInfo& state) override;
    void OnUpdate(Animator& animator, const StateInfo& state) override;
    void OnExit(Animator& animator, const StateInfo& state) override;

private:
    void Report(Animator& animator) const;

    float lastLoop = 1;
    int lastRandVal = -1;
};

} // namespace vetora
