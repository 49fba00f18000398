#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/Particles.h"
#include "minigames/DeviceMinigame.h"
#include "minigames/spirometry/SpirometryDataset.h"

#include <string>
#include <vector>

namespace vetora {

/// The lung test: with every breath of the patient the spirometer's ball rises to a level, and the player slides a
/// marker to that level on the slider's plane and lets go. A release close enough to the level passes; any other
/// leaves the game waiting for another try. Healthy lungs show one fixed level, weak ones one of the readings.
class MinigameSpirometry final : public DeviceMinigame {
public:
    /// Readings of lungs with pneumonia; one is drawn each game.
    std::vector<SpirometryDataset> datasets;
    /// The release must lie closer than this to the level.
    float targetRange = 0.05F;
    Asset<Clip> clipGood;
    float targetValueGood = 0;
    /// The slider's plane: one unit high, its centre is the middle of the scale.
    Ref<Object> objPlane;
    Ref<ClipPlayer> animationBall;
    /// Its clip's share of time is the slider's value.
    Ref<ClipPlayer> animationSlider;
    /// The root of the props, docked at the patient.
    Ref<Object> dockingPoint;
    Ref<Particles> particlesSuccess;

    VETORA_FIELDS(DeviceMinigame, datasets, targetRange, clipGood, targetValueGood, objPlane, animationBall,
                  animationSlider, dockingPoint, particlesSuccess)

public:
    float targetValue = 0;
    float currentValue = 0;
    Vec3 hitRel{};
    bool hasPneumonia = false;
    std::string ballAniName;

    void Init(TherapyID therapy, bool teleported) override;
    /// Every breath of the patient lifts the ball once more.
    void OnAnimalEvent(AnimalAnimEventType type) override;
    void SetDrag(bool drag) override;
    void SetPhase(MinigamePhase newPhase);

private:
    void CheckContent() const override;
    void OnCreated() override;
    void OnFrame() override;
};

} // namespace vetora
