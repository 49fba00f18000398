/*
 * Hands its sound to the shared player whenever the animator enters the state.
 */
#include "ui/components/PlaySoundOnEnter.h"

#include "core/audio/SoundPlayer.h"

namespace vetora {

void PlaySoundOnEnter::OnEnter(Animator& /*animator*/, const StateInfo& /*state*/) {
    SoundPlayer::Play(sound);
}

} // namespace vetora
