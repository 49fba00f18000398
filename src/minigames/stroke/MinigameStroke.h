#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/particles/Particles.h"
#include "minigames/IMinigame.h"

namespace vetora {

class IClickable;
struct PointerEvent;

/// Stroking the patient with one finger. While the finger moves over the body, particles follow it and a soft loop
/// fades in. A stroke that lasts long enough and covers enough ground within one drag is counted at once; the minigame
/// ends when that finger lifts.
class MinigameStroke final : public IMinigame {
public:
    /// Seconds of stroking over the patient within one drag.
    float minSecondsToComplete = 2;
    /// In fractions of the screen, each axis weighed by `dragFactor`.
    float minRelDistanceToComplete = 2;
    /// The default weighs a sideways stroke 360 times as much as an upward one.
    Vec2 dragFactor{360, 1};
    /// Seconds without movement over the patient after which the particles stop.
    float particleStayTime = 0.5F;
    /// Volume a second.
    float audioFadeSpeedIn = 2;
    float audioFadeSpeedOut = 0.5F;
    Ref<Particles> particlesAndroid;
    Ref<Particles> particlesIos;

    VETORA_FIELDS(IMinigame, minSecondsToComplete, minRelDistanceToComplete, dragFactor, particleStayTime,
                  audioFadeSpeedIn, audioFadeSpeedOut, particlesAndroid, particlesIos)

public:
    void Init(TherapyID therapy, bool teleported) override;

    bool done = false;
    float strokeTime = 0;
    float strokeDistance = 0;
    float inactiveTime = 0;
    Ref<Particles> particles;
    Ref<AudioSource> audioSource;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void OnDragBegin(const PointerEvent& pointer, IClickable* clickable);
    void OnDrag(const PointerEvent& pointer, IClickable* clickable);
    void OnDragEnd(const PointerEvent& pointer, Object* hit, IClickable* clickable);
    void UpdateParticles(bool active);
    /// The patient's body is under the point; fills `hitInfo`.
    bool OverPatient(Vec2 point);
    void FadeLoop();
};

} // namespace vetora
