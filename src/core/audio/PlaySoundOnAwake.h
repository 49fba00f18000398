#pragma once

#include "core/audio/SoundPlayer.h"

namespace vetora {

/// Plays an effect once, when its object first appears.
class PlaySoundOnAwake final : public Component {
private:
    void OnStarted() override { SoundPlayer::Play(type); }

    SoundType type = SoundType::button;
    VETORA_FIELDS(Component, type)
};

} // namespace vetora
