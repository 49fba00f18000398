#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Sound.h"
#include "minigames/DeviceMinigame.h"

#include <vector>

namespace vetora {

/// Weighing on a beam scale: the finger slides the weight along the beam, which tips to the light or the heavy end and
/// settles level when the weight is close to the patient's. A green light shows the balance; letting go then ends the
/// weighing, and a second pointer moves to the weight that was read. Thin patients weigh little, heavy ones much.
class MinigameWeigh final : public DeviceMinigame {
public:
    /// On the slider's scale from 0 to 1.
    float underWeightMax = 0.4F;
    float overweightMin = 0.6F;
    /// How far the slider may lie from the weight, itself included.
    float targetRange = 0.05F;
    /// The beam's travel a second at most.
    float rotationSpeedMax = 1;
    /// Closer than this to its goal the beam slows down.
    float diffSpeedMax = 0.1F;
    /// The slider's plane: one unit wide, its centre is the middle of the scale.
    Ref<Object> objPlane;
    /// Its clip's share of time is the beam's tilt: 0 and 1 the ends, 0.5 level.
    Ref<ClipPlayer> animationScale;
    /// Sounds when the slider turns round.
    Asset<Sound> dragSound;
    /// On, then off.
    std::vector<Ref<Object>> lightGreen;
    std::vector<Ref<Object>> lightRed;
    /// The sliding weight; its clip's share of time is the slider's value.
    Ref<ClipPlayer> animationSlider;
    /// The pointer that moves to the weight once it balances.
    Ref<ClipPlayer> animationSlider02;
    float speedSlider02 = 0.8F;
    /// The root of the props, docked at the patient.
    Ref<Object> dockingPoint;

    VETORA_FIELDS(DeviceMinigame, underWeightMax, overweightMin, targetRange, rotationSpeedMax, diffSpeedMax, objPlane,
                  animationScale, dragSound, lightGreen, lightRed, animationSlider, animationSlider02, speedSlider02,
                  dockingPoint)

public:
    float targetValue = 0;
    float currentValue = 0;
    float posSlider02 = 0;
    Vec3 hitRel{};
    float rotation = 0;
    int lastDragDirection = 0;
    /// Seconds since the finger last touched the plane.
    float dragIdle = 0;

    void Init(TherapyID therapy, bool teleported) override;
    void SetDrag(bool drag) override;
    void SetPhase(MinigamePhase newPhase);
    void SetLights(bool ok);

private:
    void CheckContent() const override;
    void OnCreated() override;
    void OnFrame() override;
    /// The beam's speed towards a goal.
    float Speed(float goal) const;
    void Balance(float delta);
};

} // namespace vetora
