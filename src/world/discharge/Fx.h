#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Component.h"
#include "world/discharge/FxType.h"

#include <functional>

namespace vetora {

/// A one-shot effect: it plays an animation, particles or a sound, and when the one that `destroyOn` names is over it
/// tells its owner and removes its object.
class Fx final : public Component {
public:
    using Callback = std::function<void(Fx&)>;

    FxType type = FxType::undef;
    FxDestructionType destroyOn = FxDestructionType::undef;
    Ref<ClipPlayer> animation;
    Ref<Particles> particles;
    float secondsToDestruction = 0;
    /// Seconds before the sound starts.
    float audioDelay = 0;

    VETORA_FIELDS(Component, type, destroyOn, animation, particles, secondsToDestruction, audioDelay)

public:
    /// Starts the effect; `callback` hears of its end.
    void Init(Callback callback);
    /// Its end goes unheard.
    void ResetCallback() {
        callback = [](Fx&) {};
    }
    /// Tells the owner, then removes the effect's object.
    void DestroyInstance();

    /// The effect's own sound, found by `Init`.
    AudioSource* audio() const { return audio_.Get(); }

private:
    void OnFrame() override;
    /// Counts the time of an effect that ends by time.
    bool IsOver();
    bool SoundPossible() const;

    Callback callback = [](Fx&) {};
    Ref<AudioSource> audio_;
    /// Seconds until `DestroyInstance` for an effect that ends by time; negative while none is due.
    float destructionCountdown = -1;
    bool destroyed = false;
};

} // namespace vetora
