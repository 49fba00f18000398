/*
 * In each late frame it compares the animator's clip and normalized time with the ones it
 * remembered, and a new clip or a time that fell back makes Play look for the sound of the same
 * short name. Without such a sound, or without a clip, the source is stopped.
 */
#include "core/movement/AnimalSoundPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "platform/services/Options.h"

namespace vetora {
namespace {

/// Sounds and clips live in folders of their own, so they are matched by the last part of their names.
std::string ShortName(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return ToLower(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

} // namespace

void AnimalSoundPlayer::OnStarted() {
    audioSource = GetObject().Get<AudioSource>();
    ani = GetObject().Get<Animator>();
    if (audioSource)
        audioSource->SetLoop(false);
    else
        Log::Error("AnimalSoundPlayer.Start: no audioSource applied to {}", GetObject().Name());
}

void AnimalSoundPlayer::OnDisabled() {
    if (audioSource)
        audioSource->Stop();
}

void AnimalSoundPlayer::OnLateFrame() {
    if (!ani)
        return;
    const Clip* clip = ani->CurrentClip();
    const float time = ani->CurrentState().normalizedTime;
    // A clip that starts over is still the same clip, but its time drops, say from 0.97 to 0.02,
    // and that restarts the sound in step with it.
    if (clip != lastClip || lastTime > time)
        Play(clip, clip != nullptr && clip->IsLooping());
    lastTime = time;
}

void AnimalSoundPlayer::Play(const Clip* clip, bool /*looped*/) {
    // Returning before lastClip is set keeps a new clip new, so the following frames try again and
    // the voice comes in once sounds are switched on.
    if (!Options::playSounds || !audioSource)
        return;
    lastClip = clip;
    if (clip != nullptr) {
        const std::string wanted = ShortName(clip->Name());
        for (const Asset<Sound>& sound : clips)
            if (ShortName(sound.Name()) == wanted) {
                audioSource->SetClip(sound);
                audioSource->SetOffset(0.03F);
                audioSource->SetLoop(true);
                audioSource->Play();
                return;
            }
    }
    audioSource->Stop();
}

} // namespace vetora
