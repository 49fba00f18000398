#pragma once

#include "core/body/AnimalObjectType.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "minigames/DeviceMinigame.h"
#include "minigames/ultrasound/UltrasonicDataset.h"

#include <vector>

namespace vetora {

class CameraTarget;
class MinigameUltrasonicTarget;

/// The ultrasound: a probe comes in to a place on the patient's body; a finger on the plane at the probe turns it by
/// sliding up and down and holds it on the body, while the monitor shows the moving picture of the patient's
/// condition, turned with the probe. When the finger lifts the probe rises, and the examination is done if the
/// picture stood close enough to upright.
class MinigameUltrasonic final : public DeviceMinigame {
public:
    /// Degrees that the monitor turns per unit of direction.
    float rotationFactor = 150;
    /// The largest |direction + probe direction| that counts as upright, itself included.
    float targetDirectionRange = 0.5F;
    AnimalObjectType dockingPositionType = AnimalObjectType::undef;
    std::vector<UltrasonicDataset> datasets;
    /// Hidden on the patient as the probe comes in.
    Symptom symptomToHide = Symptom::none;
    /// The touch plane at the probe: one unit high, its centre holds the probe straight.
    Ref<Object> objPlane;
    /// Shown while the probe is down.
    Ref<Object> noise;
    /// The frame of the monitor's picture, turned with the probe.
    Ref<Object> monitorImage;
    /// The probe: trigger "start", bools "down" and "finished"; its states report down, up and done.
    Ref<Animator> animator;
    /// Its clip's share of time turns the probe.
    Ref<ClipPlayer> animationProbeRotation;
    /// The root of the props, docked at the patient.
    Ref<Object> dockingPoint;

    VETORA_FIELDS(DeviceMinigame, rotationFactor, targetDirectionRange, dockingPositionType, datasets, symptomToHide,
                  objPlane, noise, monitorImage, animator, animationProbeRotation, dockingPoint)

public:
    const UltrasonicDataset* curDataset = nullptr;
    Ref<MinigameUltrasonicTarget> curTarget;
    float targetDirection = 0;
    float currentDirection = 0;
    Ref<CameraTarget> dockingTarget;
    bool probeDown = false;
    /// Plays the probe's sound.
    Ref<AudioSource> audio;

    void Init(TherapyID therapy, bool teleported) override;
    void OnEvent(MinigameAnimatorEventType type) override;
    void SetProbeDown(bool down);
    void SetDrag(bool drag) override;
    void SetPhase(MinigamePhase newPhase);

private:
    void CheckContent() const override;
    void OnCreated() override;
    void OnFrame() override;
    void TurnMonitor();
};

} // namespace vetora
