/*
 * Runs the item bar's side of a step: Init fills the bar with this game as its listener, and a
 * drop or a tap comes back through OnItemDrop or OnItemClick. Both lead to the virtual OnItem,
 * which pays the experience, clears the bar, marks the phase done and calls OnFinish to use the
 * item up. The drop sound is merely armed there; OnFrame counts its delay down and plays it.
 */
#include "minigames/itemdrop/MinigameSimpleItemDrop.h"

#include "core/audio/SoundPlayer.h"
#include "core/body/AnimalObject.h"
#include "core/body/AnimalObjects.h"
#include "core/items/Inventory.h"
#include "core/movement/MoverTigger.h"
#include "core/patients/AnimalData.h"
#include "core/session/Game.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Time.h"
#include "minigames/MinigameManager.h"
#include "platform/camera/CamControl.h"
#include "platform/input/SceneInput.h"
#include "world/rooms/Room.h"

namespace vetora {

void MinigameSimpleItemDrop::OnCreated() {
    usedItem = ItemVariation::none;
    for (const Ref<Object>& effect : {stdFxObj, altFxObj})
        if (effect)
            effect->SetActive(false);
    IMinigame::OnCreated();
}

void MinigameSimpleItemDrop::Init(TherapyID therapyID, bool teleported) {
    // May be null: the bar then gets an empty feeding list and no body colliders are enabled.
    AnimalData* animal = Room::selectedAnimal();
    startPatient = animal;
    if (itemType == ItemType::none) {
        Inventory::ShowItems(this, InventoryStyle::standard, std::nullopt,
                             animal ? animal->feeding() : std::span<const FeedingClass>());
    } else {
        const std::vector<ItemType> types{itemType};
        Inventory::ShowItems(this, InventoryStyle::standard, types,
                             animal ? animal->feeding() : std::span<const FeedingClass>());
    }
    // OnItemDrop looks for the patient with a ray, so the colliders of the target positions have
    // to be on before an item can land on them.
    if (animal && animal->animalObjects)
        animal->animalObjects->EnableColliders(itemTargets, true);
    if (Room::selected)
        if (CameraTarget* target = Room::selected->GetCamTarget())
            CamControl::SetMode(CamMode::fix, *target, 0);
    IMinigame::Init(therapyID, teleported);
}

void MinigameSimpleItemDrop::OnItemDrop(const Item& item, Vec3 screenPoint, DropTargetType uiTarget) {
    if (uiTarget == DropTargetType::inventory)
        return;
    // The ray is tested against the animal layer, and what it hits must carry an AnimalObject.
    // Which position was hit is not compared with `itemTargets` here.
    if (!itemTargets.empty() && itemTargets.front() != AnimalObjectPosition::undef) {
        const Object* hit = SceneInput::Raycast(Vec2(screenPoint), Game::layerMaskAnimal, hitInfo);
        if (!hit || !hit->Get<AnimalObject>()) {
            OnFailed();
            return;
        }
    }
    OnItem(item, screenPoint);
}

// A tap has no place on the patient, so it skips the hit test and counts as landing in the middle
// of the screen: (960, 540) on a 1920 x 1080 screen.
void MinigameSimpleItemDrop::OnItemClick(const Item& item, Vec3 /*screenPoint*/) {
    const Vec2 size = Screen::Size();
    OnItem(item, Vec3(size.x * 0.5F, size.y * 0.5F, 0));
}

void MinigameSimpleItemDrop::OnFailed() {
    SoundPlayer::Play(SoundType::bad);
}

void MinigameSimpleItemDrop::OnItem(const Item& item, Vec3 screenPoint) {
    if (Room::selected)
        Room::selected->OnItem(&item, screenPoint);
    RewardXP(rewardXP + item.xpBonus, Vec2(screenPoint));
    if (stdFxObj)
        if (const Camera* camera = Camera::Main()) {
            stdFxObj->SetPosition(camera->ScreenToRay(Vec2(screenPoint)).At(stdFxDistance));
            // Turned as the camera is, so that the effect shows its front whichever way the view looks.
            stdFxObj->SetRotation(camera->GetObject().Rotation());
            stdFxObj->SetActive(true);
        }
    Inventory::Cleanup();
    phase = MinigamePhase::done;
    // Must be set before OnFinish, which consumes one item of the variation it finds here.
    usedItem = item.variation;
    OnFinish();
    startItemSound = true;
}

void MinigameSimpleItemDrop::OnFinish() {
    Log::Info("Minigame done!");
    Inventory::ConsumeItem(usedItem, 1);
    if (AnimalData* animal = Room::selectedAnimal())
        animal->LeaveMinigameState(false);
}

void MinigameSimpleItemDrop::OnFrame() {
    if (startItemSound && soundOnDrop) {
        // The field itself is the countdown: 0.5 at 0.2 seconds a frame goes to 0.3, 0.1 and -0.1,
        // so the sound plays on the third frame. A delay of 0 plays on the first frame after the
        // drop.
        soundDelay -= Time::Delta();
        if (soundDelay <= 0) {
            MinigameManager::PlaySound(soundOnDrop);
            startItemSound = false;
        }
    }
    IMinigame::OnFrame();
}

void MinigameSimpleItemDrop::OnDestroyed() {
    // A bar that still reports to a game that is gone would call into nothing.
    if (Inventory::instance && Inventory::instance->CurrentFrame() &&
        Inventory::instance->CurrentFrame()->Listener() == this)
        Inventory::Cleanup();
    // The patient that the game started with, even if the view has moved on since.
    if (AnimalData* animal = startPatient.Get()) {
        try {
            animal->SetTrigger(MoverTigger::item, false);
        } catch (const std::exception&) {
            // A patient on its way out may have lost its mover; there is nothing left to release then.
        }
    }
}

} // namespace vetora
