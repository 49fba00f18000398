/*
 * Draws the level to be found, takes the player's drags and ends the game after the celebration.
 * Init fixes the ball's clip and targetValue together, OnAnimalEvent replays that clip, and
 * SetDrag turns the finger's place on the plane into currentValue and judges it on release. A good
 * release moves the phase from waitForPlayer to waitForRemoval, and OnFrame moves it on to done.
 */
#include "minigames/spirometry/MinigameSpirometry.h"

#include "core/diseases/Symptom.h"
#include "core/patients/AnimalData.h"
#include "engine/base/Random.h"
#include "minigames/DeviceDock.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vetora {

void MinigameSpirometry::CheckContent() const {
    if (!objPlane || !animationBall || !animationSlider || !dockingPoint || !clipGood)
        throw std::runtime_error("the lung test needs its plane, ball, slider, props and the healthy ball clip");
    for (const SpirometryDataset& set : datasets)
        if (!set.clip)
            throw std::runtime_error("every reading of the lung test needs its ball clip");
}

void MinigameSpirometry::OnCreated() {
    FollowDragsOn(objPlane);
    DeviceMinigame::OnCreated();
}

void MinigameSpirometry::Init(TherapyID newTherapy, bool teleported) {
    AnimalData* animal = Room::selectedAnimal();
    hasPneumonia = animal && std::ranges::find(animal->curSymptoms(), Symptom::spirometry_pneumonia) !=
                                 animal->curSymptoms().end();
    // The healthy clip and level are set first, so they also serve a sick patient when there are
    // no readings to draw from.
    const Asset<Clip>* ballClip = &clipGood;
    targetValue = targetValueGood;
    if (hasPneumonia && !datasets.empty()) {
        const SpirometryDataset& reading = datasets[Random::Range(0, static_cast<int>(datasets.size()))];
        targetValue = reading.value;
        ballClip = &reading.clip;
    }
    ballAniName = ballClip->Name();
    currentValue = 0;
    if (animationSlider) {
        // At speed 0 the clip does not run on by itself; only SetNormalizedTime moves the marker.
        animationSlider->Play();
        animationSlider->SetSpeed(0);
        animationSlider->SetNormalizedTime(0);
        animationSlider->Sample();
    }
    CameraTarget* view =
        DeviceDock::Dock(dockingPoint.Get(), AnimalObjectType::spirometryPosition, AnimalObjectPosition::animal);
    // Init still runs to its end without a camera target; OnFrame reads the flag through
    // CloseIfBroken.
    broken = view == nullptr;
    // The phase has to be set before SetDrag is called, which ignores calls in any other phase.
    SetPhase(MinigamePhase::waitForPlayer);
    idleCounter = 3;
    SetDrag(false);
    delayedDestructable = dockingPoint;
    DeviceMinigame::Init(newTherapy, teleported);
    if (view)
        DeviceDock::CutTo(*view);
}

void MinigameSpirometry::OnAnimalEvent(AnimalAnimEventType /*type*/) {
    if (animationBall)
        animationBall->Play(ballAniName);
}

void MinigameSpirometry::SetDrag(bool drag) {
    if (phase != MinigamePhase::waitForPlayer)
        return;
    if (drag) {
        idleCounter = 0;
        hitRel = objPlane->ToLocal(hitInfo.point);
        // The plane's centre is y = 0, so half a unit is added: 0.2 becomes 0.7, and 0.8 would be
        // 1.3 and is held at 1.
        currentValue = std::clamp(hitRel.y + 0.5F, 0.F, 1.F);
        if (animationSlider)
            animationSlider->SetNormalizedTime(currentValue);
    } else if (std::abs(currentValue - targetValue) < targetRange) {
        // With a range of 0.05 and a level of 0.6, letting go at 0.63 passes, while 0.66 keeps the
        // phase and allows another try.
        SetPhase(MinigamePhase::waitForRemoval);
    }
    dragActive = drag;
}

void MinigameSpirometry::OnFrame() {
    if (CloseIfBroken())
        return;
    // Without success particles the game is done on the first frame after the good release.
    if (phase == MinigamePhase::waitForRemoval && (!particlesSuccess || !particlesSuccess->IsAlive()))
        SetPhase(MinigamePhase::done);
    DeviceMinigame::OnFrame();
}

void MinigameSpirometry::SetPhase(MinigamePhase newPhase) {
    phase = newPhase;
    switch (newPhase) {
    case MinigamePhase::waitForPlayer: ShowHelp(true); break;
    case MinigamePhase::waitForPicture: ShowHelp(false); break;
    case MinigamePhase::waitForRemoval: Celebrate(particlesSuccess.Get()); break;
    case MinigamePhase::done: Finish(); break;
    default: break;
    }
}

} // namespace vetora
