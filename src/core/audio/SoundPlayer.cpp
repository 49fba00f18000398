/*
 * Plays short effects through static calls that reach the one player registered in OnCreated. A
 * request by type hands each matching clip of the table to the overload for clips, which alone
 * checks the sound option and the audio source. Clicks and wheel sounds are translated into types
 * first.
 */
#include "core/audio/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "platform/services/Options.h"

namespace vetora {

void SoundPlayer::Play(SoundType type) {
    if (!instance)
        return;
    for (const SoundInfo& info : instance->sounds)
        if (info.type == type)
            Play(info.clip);
}

void SoundPlayer::Play(const Asset<Sound>& clip) {
    // The option is read at each request, so a change counts from the next effect on.
    if (audioSource && Options::playSounds)
        audioSource->PlayOneShot(clip);
}

void SoundPlayer::Click() {
    Play(SoundType::button);
}

// A refused spin shares the general `bad` effect; a value without a case is logged and stays
// silent.
void SoundPlayer::OnWheelSound(WheelOfFortuneSoundID sound) {
    switch (sound) {
    case WheelOfFortuneSoundID::button: return Play(SoundType::button);
    case WheelOfFortuneSoundID::start: return Play(SoundType::wheelStart);
    case WheelOfFortuneSoundID::stop: return Play(SoundType::wheelStop);
    case WheelOfFortuneSoundID::stopJackpot: return Play(SoundType::wheelJackpot);
    case WheelOfFortuneSoundID::collect: return Play(SoundType::wheelCollect);
    case WheelOfFortuneSoundID::notPossible: return Play(SoundType::bad);
    default: Log::Warning("SoundPlayer.OnWheelSound: undefined sound {}", NameOf(sound));
    }
}

void SoundPlayer::CheckContent() const {
    GetObject().Require<AudioSource>();
}

void SoundPlayer::OnCreated() {
    instance = this;
    audioSource = GetObject().Get<AudioSource>();
}

} // namespace vetora
