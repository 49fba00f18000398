#include "world/discharge/Fx.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/services/Options.h"

namespace vetora {

void Fx::Init(Callback newCallback) {
    callback = std::move(newCallback);
    switch (destroyOn) {
    case FxDestructionType::elapsedTime: destructionCountdown = secondsToDestruction; break;
    case FxDestructionType::particlesDone:
        if (!particles)
            Log::Error("Fx.Init - type is onAnimationDone, but particleSystem is null!");
        else if (!particles->PlaysAutomatically())
            particles->Play();
        break;
    case FxDestructionType::animationDone:
        if (!animation)
            Log::Error("Fx.Init - type is onAnimationDone, but animation is null!");
        else if (!animation->DefaultClip())
            Log::Error("Fx.Init - type is onAnimationDone, but animation clip is not set!");
        else if (!animation->PlaysAutomatically())
            animation->Play();
        break;
    default: break;
    }
    audio_ = GetObject().Get<AudioSource>();
    if (SoundPossible() && audioDelay <= 0)
        audio_->Play();
}

void Fx::DestroyInstance() {
    if (destroyed)
        return;
    destroyed = true;
    // The owner may drop or replace the callback while it is told.
    const Callback told = std::move(callback);
    ResetCallback();
    if (told)
        told(*this);
    GetObject().Destroy();
}

void Fx::OnFrame() {
    if (destroyed)
        return;
    if (IsOver()) {
        DestroyInstance();
        return;
    }
    // The delay runs with sounds off too, so that an effect waiting for its sound still ends.
    if (audioDelay > 0) {
        audioDelay -= Time::Delta();
        if (audioDelay <= 0 && SoundPossible())
            audio_->Play();
    }
}

bool Fx::IsOver() {
    switch (destroyOn) {
    // Without a clip nothing ever played, and the effect waits for ever, as its error said.
    case FxDestructionType::animationDone: return animation && animation->DefaultClip() && !animation->IsPlaying();
    case FxDestructionType::particlesDone: return particles && !particles->IsAlive();
    case FxDestructionType::soundDone: return audio_ && !audio_->IsPlaying() && audioDelay <= 0;
    case FxDestructionType::elapsedTime:
        if (destructionCountdown < 0)
            return false;
        destructionCountdown -= Time::Delta();
        return destructionCountdown <= 0;
    default: return false;
    }
}

bool Fx::SoundPossible() const {
    return Options::playSounds && audio_ && audio_->Clip();
}

} // namespace vetora
