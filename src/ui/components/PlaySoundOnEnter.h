#pragma once

#include "core/audio/SoundType.h"
#include "engine/animation/StateBehaviour.h"

namespace vetora {

/// Plays a sound as its state of an animation begins.
class PlaySoundOnEnter final : public StateBehaviour {
public:
    SoundType sound = SoundType::button;

    VETORA_FIELDS(StateBehaviour, sound)

public:
    void OnEnter(Animator& animator, const StateInfo& state) override;
};

} // namespace vetora
