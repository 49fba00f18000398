#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(FlyingRewardEventType, visible, hidden);

/// On the states whose end ends an icon's grow or shrink: tells the flying rewards when they are left.
class FlyingRewardEvent final : public StateBehaviour {
public:
    FlyingRewardEventType animEvent = FlyingRewardEventType::visible;

    void OnExit(Animator& animator, const StateInfo& state) override;

    VETORA_FIELDS(StateBehaviour, animEvent)
};

} // namespace vetora
