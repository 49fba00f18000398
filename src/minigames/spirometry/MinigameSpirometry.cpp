#include "minigames/spirometry/MinigameSpirometry.h"

#include "core/audio/SoundPlayer.h"
#include "core/diseases/Symptom.h"
#include "core/patients/AnimalData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/PointerEvent.h"
#include "minigames/DeviceDock.h"
#include "platform/camera/CamControl.h"
#include "platform/input/SceneInput.h"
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
    SceneInput::onPointerDown.Join(this, &MinigameSpirometry::OnDrag);
    SceneInput::onDragBegin.Join(this, &MinigameSpirometry::OnDrag);
    SceneInput::onDrag.Join(this, &MinigameSpirometry::OnDrag);
    SceneInput::onPointerUp.Join(this, &MinigameSpirometry::OnDragEnd);
    IMinigame::OnCreated();
}

void MinigameSpirometry::OnDestroyed() {
    // A close while the camera goes back to the room leaves its event too.
    CamControl::onTransitionFinished.LeaveAll(this);
    SceneInput::onPointerDown.LeaveAll(this);
    SceneInput::onDragBegin.LeaveAll(this);
    SceneInput::onDrag.LeaveAll(this);
    SceneInput::onPointerUp.LeaveAll(this);
}

void MinigameSpirometry::Init(TherapyID newTherapy, bool teleported) {
    AnimalData* animal = Room::selectedAnimal();
    hasPneumonia = animal && std::ranges::find(animal->curSymptoms(), Symptom::spirometry_pneumonia) !=
                                 animal->curSymptoms().end();
    const Asset<Clip>* ballClip = &clipGood;
    targetValue = targetValueGood;
    if (hasPneumonia && !datasets.empty()) {
        const SpirometryDataset& reading = datasets[Random::Range(0, static_cast<int>(datasets.size()) - 1)];
        targetValue = reading.value;
        ballClip = &reading.clip;
    }
    ballAniName = ballClip->Name();
    currentValue = 0;
    if (animationSlider) {
        animationSlider->Play();
        animationSlider->SetSpeed(0);
        animationSlider->SetNormalizedTime(0);
        animationSlider->Sample();
    }
    CameraTarget* view =
        DeviceDock::Dock(dockingPoint.Get(), AnimalObjectType::spirometryPosition, AnimalObjectPosition::animal);
    broken = view == nullptr;
    SetPhase(MinigamePhase::waitForPlayer);
    idleCounter = 3;
    SetDrag(false);
    delayedDestructable = dockingPoint;
    IMinigame::Init(newTherapy, teleported);
    if (view)
        DeviceDock::CutTo(*view);
}

void MinigameSpirometry::OnAnimalEvent(AnimalAnimEventType /*type*/) {
    if (animationBall)
        animationBall->Play(ballAniName);
}

void MinigameSpirometry::OnDrag(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (!IsOnScene(pointer.position))
        return;
    Object* hit = PropAt(pointer.position);
    if (hit && hit == objPlane.Get() && phase == MinigamePhase::waitForPlayer) {
        SetDrag(true);
        ShowHelp(false);
    }
}

void MinigameSpirometry::OnDragEnd(const PointerEvent& /*pointer*/, IClickable* /*clickable*/) {
    SetDrag(false);
}

void MinigameSpirometry::SetDrag(bool drag) {
    if (phase != MinigamePhase::waitForPlayer)
        return;
    if (drag) {
        idleCounter = 0;
        hitRel = objPlane->ToLocal(hitInfo.point);
        currentValue = std::clamp(hitRel.y + 0.5F, 0.F, 1.F);
        if (animationSlider)
            animationSlider->SetNormalizedTime(currentValue);
    } else if (std::abs(currentValue - targetValue) < targetRange) {
        SetPhase(MinigamePhase::waitForRemoval);
    }
    dragActive = drag;
}

void MinigameSpirometry::OnFrame() {
    if (broken) {
        broken = false;
        OnClose();
        return;
    }
    if (phase == MinigamePhase::waitForRemoval && (!particlesSuccess || !particlesSuccess->IsAlive()))
        SetPhase(MinigamePhase::done);
    IMinigame::OnFrame();
}

void MinigameSpirometry::SetPhase(MinigamePhase newPhase) {
    phase = newPhase;
    switch (newPhase) {
    case MinigamePhase::waitForPlayer: ShowHelp(true); break;
    case MinigamePhase::waitForPicture: ShowHelp(false); break;
    case MinigamePhase::waitForRemoval:
        RewardXP(rewardXP);
        if (particlesSuccess)
            particlesSuccess->Play();
        SoundPlayer::Play(SoundType::minigameSuccess);
        break;
    case MinigamePhase::done:
        if (AnimalData* animal = Room::selectedAnimal())
            animal->LeaveMinigameState(false);
        Log::Info("Minigame done!");
        break;
    default: break;
    }
}

} // namespace vetora
