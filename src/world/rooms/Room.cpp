/*
 * Implements a room that holds at most one patient and ties it to the furniture, the sign outside,
 * the camera and the screens. Patients come in through SetAnimal, which checks them, empties the
 * room they came from and hands them to the furniture. Visits run through OnTeleport, which calls
 * OnEnter and OnLeave and keeps the static `selected` pointing at the room being viewed.
 * UpdateFurniture has to follow a change of the deco piece, because the new piece knows neither
 * its room nor its patient. Most other methods look up the current furniture and pass the request
 * on.
 */
#include "world/rooms/Room.h"

#include "core/diseases/Diseases.h"
#include "core/helpers/Helpers.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalFactory.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "minigames/HidableObject.h"
#include "minigames/MinigameManager.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/MovePosition.h"
#include "ui/ingame/IngameUI.h"
#include "ui/screens/UIManager.h"
#include "world/deco/DecoManager.h"
#include "world/deco/DecoMode.h"
#include "world/deco/DecoRoomPanelStyle.h"
#include "world/deco/SpecialObject.h"
#include "world/facility/Facility.h"
#include "world/rooms/Furniture.h"
#include "world/rooms/Indicator.h"

namespace vetora {

namespace {

// A deco type without a room gives undef, which OnCreated logs as an error and turns into none.
RoomType RoomTypeOf(DecoType type) {
    switch (type) {
    case DecoType::furnitureBox: return RoomType::box;
    case DecoType::furnitureEntrance: return RoomType::reception;
    case DecoType::furnitureLaboratory: return RoomType::laboratory;
    case DecoType::furnitureNursestation: return RoomType::nursestation;
    case DecoType::furnitureStorageroom: return RoomType::storage;
    case DecoType::furnitureUltrasonicroom: return RoomType::ultrasonic;
    case DecoType::furnitureXrayroom: return RoomType::xray;
    case DecoType::furnitureExaminationroom: return RoomType::examination;
    case DecoType::furnitureCardioroom: return RoomType::cardio;
    default: return RoomType::undef;
    }
}

void SetUiState(UIStateID state, UIStateStyle style) {
    if (UIManager::instance)
        UIManager::instance->SetState(state, style);
}

} // namespace

std::string Room::roomName() const {
    return NameOf(roomType) + "(" + std::to_string(id) + ")";
}

// Gives null both for an empty slot and for a piece that is not Furniture, so callers test a
// single pointer for both cases.
Furniture* Room::currentFurniture() const {
    return currentDecoObject ? dynamic_cast<Furniture*>(currentDecoObject.Get()) : nullptr;
}

RoomType Room::selectedType() {
    return selected ? selected->roomType : RoomType::none;
}

AnimalData* Room::selectedAnimal() {
    return selected ? selected->animal : nullptr;
}

void Room::OnCreated() {
    if (!indicator)
        indicator = GetObject().GetBelow<Indicator>(Search::all);
    // The type is settled before the base class and UpdateFurniture run, so code that reaches this
    // room from there does not see an unset type.
    roomType = RoomTypeOf(decoType);
    if (roomType == RoomType::undef) {
        Log::Error("Room.Awake: noRoomType found for DecoType {}", NameOf(decoType));
        roomType = RoomType::none;
    }
    roomComponent = this;
    DecoContainer::OnCreated();
    UpdateFurniture();
}

// Binds the current piece to this room and, if there is one, to its patient. The false marks the
// patient as not new, since only the furniture around it has changed. An empty slot is left alone
// without an error.
void Room::UpdateFurniture() {
    if (!currentDecoObject)
        return;
    Furniture* furniture = currentFurniture();
    if (!furniture) {
        Log::Error("Room.Awake: deco {} in room {} is no furniture!", currentDecoObject->GetObject().Name(),
                   GetObject().Name());
        return;
    }
    furniture->SetRoom(this);
    if (animal)
        furniture->SetAnimal(animal->certificate, animal->family(), false, &savedata.items);
}

// An empty family list admits nobody; a single `all` entry admits every family.
bool Room::IsAllowed(AnimalClass family) const {
    for (const AnimalClass allowed : animalFamilies)
        if (allowed == AnimalClass::all || allowed == family)
            return true;
    return false;
}

// Puts a patient in the room, or empties it when given null. False means that this room keeps the
// patient it had, because it is occupied by another or does not take the family. True is also
// returned for a room without furniture, where the patient is stored but gets no target.
bool Room::SetAnimal(AnimalData* newAnimal, bool newAnimalFlag) {
    DecoContainer::SetAnimal(newAnimal, newAnimalFlag);
    // Taken before any move below, so it tells where the patient was when the call came in.
    const bool wasHere = newAnimal && newAnimal->currentRoom == this;
    // Setting the same patient again skips the checks but still goes on to refresh the furniture
    // and the patient's target.
    if (newAnimal != animal) {
        if (newAnimal && animal) {
            Log::Warning("Room.SetAnimal: room not empty {}", NameOf(roomType));
            return false;
        }
        if (newAnimal && !IsAllowed(newAnimal->family())) {
            Log::Warning("Room.SetAnimal: animal family not allowed {}", NameOf(newAnimal->family()));
            return false;
        }
        // The former room is emptied only after both checks have passed, so a refused patient does
        // not lose its place. That nested call has a null patient and so cannot reach this branch
        // again.
        if (newAnimal && newAnimal->currentRoom && newAnimal->currentRoom != this)
            newAnimal->currentRoom->SetAnimal(nullptr, newAnimalFlag);
    }
    animal = newAnimal;
    if (!animal) {
        if (indicator)
            indicator->Clear();
        return true;
    }
    Furniture* furniture = currentFurniture();
    if (!furniture) {
        Log::Warning("Room.SetAnimal() - room of type {} has no funiture!", NameOf(roomType));
        return true;
    }
    furniture->SetAnimal(animal->certificate, animal->family(), newAnimalFlag, &savedata.items);
    // Only a fresh patient that was not yet in this reception starts at the outside target. If the
    // same patient is set again while its currentRoom is this room, wasHere is true and it goes to
    // the std target below.
    if (roomType == RoomType::reception && !wasHere) {
        const bool fresh = animal->fresh();
        animal->SetRoom(this, furniture->GetAnimalTarget(fresh ? AnimalTargetType::outside : AnimalTargetType::std));
        return true;
    }
    animal->SetRoom(this, furniture->GetAnimalTarget(AnimalTargetType::std));
    return true;
}

void Room::RemoveAnimal() {
    DecoContainer::RemoveAnimal();
}

// Restores the room in a fixed order: the base state, the furniture, the patient, then the
// equipment. Without data only the first two steps run. If the factory gives no patient, the room
// stays empty but its equipment is still filled.
void Room::SetSavedata(int houseID, const DecoContainerSavedata* data, int version) {
    DecoContainer::SetSavedata(houseID, data, version);
    // The patient of the game before is gone, and its sign must not stay behind over the empty room.
    if (!animal && indicator)
        indicator->Clear();
    UpdateFurniture();
    if (!data)
        return;
    if (data->animal && AnimalFactory::instance) {
        AnimalSaveData record = *data->animal;
        // Records of version 0 or below, or without a certificate, get one derived from the
        // animal's type, with variation 0. The change is made on a copy because the saved data is
        // const.
        if (version <= 0 || record.certificate == AnimalCertificate::undef) {
            record.certificate = AnimalFactory::GetCertificateByType(record.type);
            record.variation = 0;
        }
        if (AnimalData* patient =
                AnimalFactory::instance->GenerateAnimal(record.certificate, record.variation, &record))
            SetAnimal(patient, false);
    }
    Furniture* furniture = currentFurniture();
    if (!furniture)
        return;
    // Items come last because each is passed with the certificate and family of the patient just
    // placed. An empty room passes undef for both.
    for (const RoomEquipmentSaveData& entry : data->items)
        furniture->SetItem(Inventory::GetItem(entry.item), animal ? animal->certificate : AnimalCertificate::undef,
                           animal ? animal->family() : AnimalClass::undef, entry.charge);
}

DecoContainerSavedata Room::GetSavedata(int houseID) {
    DecoContainerSavedata record = DecoContainer::GetSavedata(houseID);
    // Variation and name are replaced together so that the record describes one style. The name is
    // built with the level the base class recorded. Without a value here the base record stands
    // unchanged.
    if (const std::optional<int> owned = DecoRoomPanelStyle::SavedVariation(this)) {
        record.decoVariation = *owned;
        record.decoName = DecoManager::GetName(decoType, *owned, record.level);
    }
    return record;
}

void Room::SetDecoVariation(int var, int newLevel, bool fromSavegame) {
    // The contents have to be captured before the base call changes the piece. A load skips this,
    // as SetSavedata fills in the contents from the record itself.
    if (!fromSavegame)
        SnapshotContents();
    DecoContainer::SetDecoVariation(var, newLevel, fromSavegame);
    UpdateFurniture();
}

// Only starts the teleport. While another room is being viewed or deco mode is on, the click is
// left unhandled.
bool Room::OnClick(IClickable* /*clickable*/) {
    if (selected || DecoMode::active())
        return false;
    Facility::TeleportTo(this, nullptr);
    return true;
}

void Room::OnEnter(bool /*instant*/) {
    // The former room is left before `selected` is overwritten, since that reference is the only
    // way to it here. Entering the same room again does not leave it first.
    if (selected && selected.Get() != this)
        selected->OnLeave();
    selected = this;
    // The room takes no clicks through this object while the player is inside; OnLeave switches it
    // on again.
    if (colliderObject)
        colliderObject->SetActive(false);
    if (indicator)
        indicator->Clear();
    IngameUI::HideDecoButton(!(DecoManager::instance && DecoManager::instance->OptionsAvailable(this)));
    IngameUI::HideOptionsButton(true);
    if (animal)
        animal->OnPayerPresensChanged(true);
}

void Room::OnLeave() {
    OpenCurtain(false);
    // OnLeave can run when another room is already selected. If B's OnEnter has left A and
    // selected B, a later OnLeave on A must not clear B.
    if (selected.Get() == this)
        selected = nullptr;
    if (colliderObject)
        colliderObject->SetActive(true);
    // OnEnter cleared the sign for the visit, so the patient's next therapy has to be set on it
    // again.
    if (animal) {
        animal->OnPayerPresensChanged(false);
        if (indicator)
            indicator->SetTherapy(Diseases::GetType(animal->nextTherapy));
    }
    HideObjects(HidableObjectType::all, false);
}

// Handles both ends of a teleport, each in two phases. For the target, the first phase opens the
// curtain, enters the room and sets screen and camera, and the second hides the reception's event
// buttons. For the room being left, only the first phase does anything.
void Room::OnTeleport(bool isTarget, bool done) {
    if (isTarget && !done) {
        OpenCurtain(true);
        OnEnter(true);
        const bool minigame = MinigameManager::IsMinigameActive();
        // At level 0 the deco screen opens whoever is inside. At level 2 it opens only if there is
        // neither a patient nor a minigame. At level 2 with a minigame the method returns, leaving
        // screen and camera as they are. At level 2 with just a patient the room screen opens.
        if (level() <= 0 || (!animal && !minigame))
            SetUiState(UIStateID::roomDeco, UIStateStyle::instant);
        else if (minigame)
            return;
        else
            SetUiState(UIStateID::room, UIStateStyle::standard);
        if (CameraTarget* target = GetCamTarget(); target && CamControl::instance)
            CamControl::SetMode(CamMode::fix, MovePosition(*target), 0);
    } else if (isTarget) {
        if (roomType == RoomType::reception) {
            IngameUI::HideEventButton(EventButtonType::newAnimal);
            IngameUI::HideEventButton(EventButtonType::newAnimalUnpurchased);
        }
    } else if (!done) {
        OnLeave();
        // With a further target set, screen and camera are left to that room; the overview is
        // restored only when there is none.
        if (Facility::teleportTarget)
            return;
        SetUiState(UIStateID::ingame, UIStateStyle::instant);
        if (camTargetLeave && CamControl::instance)
            CamControl::SetMode(CamMode::free, MovePosition(*camTargetLeave), 0);
    }
}

void Room::OnBack() {
    // The callback holds a Ref and tests it, because the room may be gone by the time the teleport
    // reports back.
    Facility::TeleportTo(this, nullptr, nullptr, [room = Ref<Room>(this)](bool reached) {
        if (room)
            room->OnLeaveRoom(reached);
    });
}

// Acts only if the target was not reached and a patient is here: a patient being discharged
// finishes that and the camera is freed, any other goes back to its box.
void Room::OnLeaveRoom(bool targetReached) {
    if (targetReached || !animal)
        return;
    if (!animal->dischargeInProgress) {
        animal->BackToBox(false);
        return;
    }
    animal->OnDischarge();
    SetUiState(UIStateID::ingame, UIStateStyle::instant);
    if (CamControl::instance)
        CamControl::SetFreeMode(true);
}

CameraTarget* Room::GetCamTarget() {
    if (!animal) {
        if (!decoCamTarget)
            Log::Error("Room.GetCamTarget(): (animal == null) and no decoCamTarget{}", GetObject().Name());
        return decoCamTarget.Get();
    }
    // The first match wins, so the order of camTargets matters: an `all` entry placed before one
    // for a certain family hides the latter.
    for (const CompatibleCamTarget& entry : camTargets)
        if (entry.family == AnimalClass::all || entry.family == animal->family())
            return entry.target.Get();
    Log::Error("Room.GetCamTarget() - no compatible cam target found for room {}", GetObject().Name());
    return nullptr;
}

CameraTarget* Room::GetStrokeCamTarget() {
    if (Furniture* furniture = currentFurniture())
        return furniture->camStroke();
    Log::Error("Room.GetStrokeCamTarget(): no furniture set {}", GetObject().Name());
    return GetCamTarget();
}

Camera* Room::ActivateDecoCam(bool activate) {
    if (!decoCamTarget)
        return nullptr;
    decoCamTarget->ActivateCam(activate);
    // While the player is in this room the curtain belongs to the visit; switching the deco camera
    // off must not close it.
    if (selected.Get() != this)
        OpenCurtain(activate);
    return decoCamTarget->GetObject().Get<Camera>();
}

// The patient is asked first, and the furniture gets the item only if the patient declines it. An
// empty room takes nothing here.
bool Room::OnItem(const Item* item, Vec3 pos2D) {
    if (!animal || !item)
        return false;
    if (animal->OnItem(*item, pos2D, false))
        return true;
    Furniture* furniture = currentFurniture();
    return furniture && furniture->OnItem(item, animal->feeding(), animal->family(), true);
}

AnimalTarget* Room::GetTarget(AnimalTargetType type) {
    Furniture* furniture = currentFurniture();
    return furniture ? furniture->GetAnimalTarget(type) : nullptr;
}

AnimalTarget* Room::GetRandomTarget(Vec3 pos) {
    Furniture* furniture = currentFurniture();
    return furniture ? furniture->GetRandomAnimalTarget(pos, {}) : nullptr;
}

void Room::SetAnimalToTarget(AnimalTargetType target) {
    if (animal)
        animal->SetToTarget(GetTarget(target));
}

// `all` matches every prop and undef none. OnLeave calls this with `all` and false to show again
// whatever was hidden during the visit.
void Room::HideObjects(HidableObjectType type, bool hide) {
    if (type == HidableObjectType::undef)
        return;
    for (HidableObject* prop : GetObject().GetAllBelow<HidableObject>(Search::all))
        if (type == HidableObjectType::all || prop->type == type)
            prop->Hide(hide);
}

void Room::OpenCurtain(bool open) {
    // The curtain is optional, so a room without one logs no warning and the call has no effect.
    Object* curtain = FindSpecialObject(SpecialObjectType::curtain, true);
    if (auto* animator = curtain ? curtain->Get<Animator>() : nullptr)
        animator->SetBool("open", open);
}

Object* Room::FindSpecialObject(SpecialObjectType type, bool optional) const {
    for (SpecialObject* marker : GetObject().GetAllBelow<SpecialObject>())
        if (marker->type == type)
            return &marker->GetObject();
    if (!optional)
        Log::Warning("Room.GetSpecialObject: object of type {}not found in {}", NameOf(type), roomName());
    return nullptr;
}

void Room::ReportMissingComponent(SpecialObjectType type, const std::string& kind) const {
    Log::Error("Room.GetSpecialObject: object of type {}in {} has no component of type {}", NameOf(type), roomName(),
               kind);
}

// Filled takes both an item and a charge above 0: an item at 0.2 counts, one at 0 does not. Rooms
// other than boxes answer false without searching for a slot.
bool Room::IsEquipmentFilled(RoomEquipmentType type) {
    if (roomType != RoomType::box)
        return false;
    Furniture* furniture = currentFurniture();
    RoomEquipment* slot = furniture ? furniture->GetEquipment(type) : nullptr;
    if (!slot) {
        Log::Error("AnimalBox.IsEquipmentFilled: furniture {} in room {} could't find {}", NameOf(decoType), id,
                   NameOf(type));
        return false;
    }
    return slot->charge() > 0 && slot->data.item != ItemVariation::none;
}

// Passes the room's state to the sign one value at a time. Only the last SetValue in each branch
// has updateAll set, so a new value belongs before it.
void Room::UpdateIndicators() {
    if (!currentFurniture() || !indicator)
        return;
    if (!animal) {
        indicator->SetValue(IndicatorType::hunger, false, false);
        indicator->SetValue(IndicatorType::thirst, false, false);
        indicator->SetValue(IndicatorType::dirty, false, false);
        indicator->SetValue(IndicatorType::therapy, false, false);
        indicator->SetValue(IndicatorType::privateHelper, false, true);
        return;
    }
    indicator->SetTherapy(Diseases::GetType(animal->nextTherapy));
    indicator->SetValue(IndicatorType::hunger, !IsEquipmentFilled(RoomEquipmentType::food), false);
    indicator->SetValue(IndicatorType::thirst, !IsEquipmentFilled(RoomEquipmentType::water), false);
    indicator->SetValue(IndicatorType::dirty, !IsEquipmentFilled(RoomEquipmentType::clean), false);
    const bool personal = Helpers::instance && Helpers::instance->helperAnimalID() == animal->id();
    indicator->SetValue(IndicatorType::privateHelper, personal, true);
}

IndicatorType Room::GetIndicatorState() const {
    return indicator ? indicator->mostImportant : IndicatorType::none;
}

} // namespace vetora
