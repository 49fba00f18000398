/*
 * Takes a dropped item through a chain of phases at one place on the patient. Init hangs the
 * docking point on the patient's marker and waits for the item, OnItem sends the camera there, and
 * its arrival starts the placement clip. OnFrame moves on when the placement or the removal clip
 * has run out, and calls OnFinish after the latter. The step from waitForPlayer to waitForRemoval
 * is not taken here but left to whoever calls SetPhase.
 */
#include "minigames/itemdrop/DockingMinigame.h"

#include "core/body/AnimalObjects.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "engine/render/Camera.h"
#include "minigames/MinigameUI.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CameraTarget.h"
#include "platform/services/Options.h"
#include "platform/toolkit/Instantiater.h"
#include "world/rooms/Room.h"

#include <fmt/format.h>

#include <cmath>

namespace vetora {

void DockingMinigame::Init(TherapyID therapyID, bool teleported) {
    AnimalData* animal = Room::selectedAnimal();
    if (!compabilityObjects.empty() && animal) {
        const int best = CompabilityObjects::ActivateBest(animal->certificate, animal->family(), compabilityObjects);
        // A negative index means that no group fits; the docking point then stays as it was.
        if (best >= 0)
            dockingPoint = compabilityObjects[best].GetObject(0);
    }
    if (dockingPoint && animal && animal->animalObjects) {
        const AnimalObjects& markers = *animal->animalObjects;
        if (auto* marker = markers.GetObjectComponent<Object>(dockingPositionType, dockingPosition))
            Instantiater::SetAsParentAndReset(*dockingPoint, marker);
        // The lookup has said that the place is missing; the props would stand at another.
        if (!markers.Objects().at(IndexOf(dockingPositionType)).at(IndexOf(dockingPosition)))
            CloseUnfinished();
    }
    if (dockingPoint)
        delayedDestructable = dockingPoint;
    // Has to be settled before SetPhase below, which stops and hides the animation until the
    // camera has arrived.
    if (!animation && dockingPoint)
        animation = dockingPoint->Get<ClipPlayer>();
    idleCounter = 3;
    dragActive = false;
    SetPhase(MinigamePhase::waitForItem);
    MinigameSimpleItemDrop::Init(therapyID, teleported);
}

void DockingMinigame::OnItem(const Item& item, Vec3 screenPoint) {
    dragActive = false;
    AnimalData* animal = Room::selectedAnimal();
    if (animal && animal->animalObjects)
        animal->animalObjects->EnableAllColliders(false);
    if (!locaHint2.empty())
        MinigameUI::SetHintText(locaHint2);
    CameraTarget* target = DockingCamera();
    if (target)
        CamControl::SetMode(CamMode::fix, *target, CamControl::transitionStandardTime);
    else
        CloseUnfinished();
    // OnCamAtTarget is virtual, so this pointer reaches the override of a derived game such as
    // MinigameDisinfection; LeaveCamera names the same pointer to sign off.
    CamControl::onTransitionFinished.JoinOnce(this, &DockingMinigame::OnCamAtTarget);
    phase = MinigamePhase::waitForCam;
    Inventory::Cleanup();
    usedItem = item.variation;
    startItemSound = true;
    if (handItemToRoom) {
        if (Room::selected)
            Room::selected->OnItem(&item, screenPoint);
        RewardXP(item.xpBonus, Vec2(screenPoint));
    }
}

// The marker's own camera wins over that of the docking point at the same position. Null, for want
// of a patient or of both cameras, makes OnItem give up the game.
CameraTarget* DockingMinigame::DockingCamera() const {
    AnimalData* animal = patient();
    if (!animal || !animal->animalObjects)
        return nullptr;
    const AnimalObjects& markers = *animal->animalObjects;
    if (auto* marker = markers.GetObjectComponent<Object>(dockingPositionType, dockingPosition))
        if (auto* own = marker->Get<CameraTarget>())
            return own;
    // A marker on the skin has no camera of its own; the close-up of its place looks at it.
    return markers.GetObjectComponent<CameraTarget>(AnimalObjectType::dockingPoint, dockingPosition);
}

// OnFrame asks this first and does nothing more once it returns true. The flag is cleared before
// OnClose, so that one request closes the game once.
bool DockingMinigame::CloseIfUnplayable() {
    if (!unplayable || phase == MinigamePhase::finished)
        return false;
    unplayable = false;
    OnClose();
    return true;
}

void DockingMinigame::OnCamAtTarget() {
    LeaveCamera();
    SetPhase(MinigamePhase::waitForPlacement);
}

void DockingMinigame::LeaveCamera() {
    CamControl::onTransitionFinished.Leave(this, &DockingMinigame::OnCamAtTarget);
}

const std::string* DockingMinigame::Clip(std::size_t index) const {
    return index < clips.size() && !clips[index].empty() ? &clips[index] : nullptr;
}

// Clip 0 plays the placement, clip 1 is held for the player and clip 2 plays the removal; a
// missing or empty clip is skipped. A phase without a case here only changes `phase`.
void DockingMinigame::SetPhase(MinigamePhase newPhase) {
    phase = newPhase;
    AnimalData* animal = Room::selectedAnimal();
    switch (newPhase) {
    case MinigamePhase::waitForItem:
        if (animation) {
            animation->Stop();
            animation->GetObject().SetActive(false);
        }
        break;
    case MinigamePhase::waitForPlacement:
        if (animal)
            animal->SetExtensionActive(symptomToHide, false);
        if (animation) {
            animation->GetObject().SetActive(true);
            if (const std::string* clip = Clip(0))
                animation->Play(*clip);
        }
        break;
    case MinigamePhase::waitForPlayer:
        if (animation) {
            animation->GetObject().SetActive(true);
            if (const std::string* clip = Clip(1)) {
                animation->Play(*clip);
                // At speed 0 the clip stands still and ShowProgress moves it by hand; the removal
                // phase sets the speed back to 1.
                animation->SetSpeed(0);
                animation->SetNormalizedTime(0);
            }
        }
        break;
    case MinigamePhase::waitForRemoval:
        if (animal && targetSymptom != Symptom::none)
            animal->SetExtensionActive(targetSymptom, true);
        if (animation)
            if (const std::string* clip = Clip(2)) {
                animation->SetSpeed(1);
                animation->Play(*clip);
            }
        break;
    default: break;
    }
}

void DockingMinigame::ShowProgress(float progress) {
    // The clip follows the progress: one of 4 seconds stands at 1 second for a progress of 0.25.
    if (animation && Clip(1))
        animation->SetSeconds(animation->Length() * progress);
    MinigameUI::ShowHintProgress(progress, fmt::format("{}%", static_cast<int>(std::ceil(progress * 100))));
    // At most one step sounds per call. With firstStep 0.1, stepWidth 0.2 and pitchPerStep 0.05,
    // counting from 0, the sounds fall due at 0.1, 0.3 and 0.5 with pitches 1, 1.05 and 1.1; a
    // jump past several is made up over the next calls.
    if (audioStep && stepSound && Options::playSounds &&
        progress >= firstStep + stepWidth * static_cast<float>(lastStep)) {
        audioStep->SetClip(stepSound);
        audioStep->SetLoop(false);
        audioStep->SetPitch(1 + pitchPerStep * static_cast<float>(lastStep));
        audioStep->Play();
        ++lastStep;
    }
}

void DockingMinigame::RewardCompletion(Vec3 worldPoint) const {
    const Camera* camera = Camera::Main();
    if (camera)
        RewardXP(rewardXP, Vec2(camera->WorldToScreen(worldPoint)));
    else
        RewardXP(rewardXP);
}

void DockingMinigame::OnFrame() {
    if (CloseIfUnplayable())
        return;
    if (animation && !animation->IsPlaying()) {
        if (phase == MinigamePhase::waitForPlacement) {
            SetPhase(MinigamePhase::waitForPlayer);
        } else if (phase == MinigamePhase::waitForRemoval) {
            // Set before OnFinish, so that this branch is not taken again on the next frame.
            phase = MinigamePhase::done;
            OnFinish();
        }
    }
    MinigameSimpleItemDrop::OnFrame();
}

void DockingMinigame::DeInit(bool success) {
    LeaveCamera();
    MinigameSimpleItemDrop::DeInit(success);
}

void DockingMinigame::OnDestroyed() {
    // Closed during the move to the docking place: the camera's arrival must not reach a game that is gone.
    LeaveCamera();
    MinigameSimpleItemDrop::OnDestroyed();
}

} // namespace vetora
