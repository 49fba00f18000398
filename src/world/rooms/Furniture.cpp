/*
 * Fits a piece of furniture to its patient and manages the equipment in the set being shown.
 * SetAnimal chooses the set and rebuilds the slot table from that set's objects; item handling,
 * saved contents and GetEquipment then work on this table. Walking targets and the stroke camera
 * are read from the same set through currentSet, so they change along with the animal.
 */
#include "world/rooms/Furniture.h"

#include "core/audio/SoundPlayer.h"
#include "core/items/Inventory.h"
#include "core/items/Item.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "world/rooms/Room.h"

namespace vetora {

void Furniture::OnCreated() {
    // Undef with none selects the first set without a warning, and null savedata leaves the
    // contents of its slots alone.
    SetAnimal(AnimalCertificate::undef, AnimalClass::none, false, nullptr);
}

CameraTarget* Furniture::camStroke() const {
    // currentSet is -1 when the furniture has no sets.
    if (currentSet < 0 || currentSet >= static_cast<int>(compabilitySets.size()))
        return nullptr;
    return compabilitySets[static_cast<std::size_t>(currentSet)].camStroke.Get();
}

RoomEquipment* Furniture::GetEquipment(RoomEquipmentType type) const {
    if (!haveEquipment || IndexOf(type) >= equipment.size())
        return nullptr;
    return equipment[IndexOf(type)];
}

void Furniture::SetAnimal(AnimalCertificate certificate, AnimalClass family, bool newAnimal,
                          const std::vector<RoomEquipmentSaveData>* savedata) {
    currentSet = CompabilityObjects::ActivateBest(certificate, family, compabilitySets);
    if (currentSet >= 0)
        InitEquipments(compabilitySets[static_cast<std::size_t>(currentSet)].FindComponentsInObjects<RoomEquipment>(),
                       savedata);
    // Reached with the flag down only when there was no set, as InitEquipments raises it. The
    // table is then empty and GetEquipment returns null for each type.
    if (!haveEquipment) {
        equipment = {};
        haveEquipment = true;
        return;
    }
    // Without a species, or with newAnimal set, neither the slots' states nor missing slots are
    // checked.
    if (certificate == AnimalCertificate::undef || newAnimal)
        return;
    // A missing slot is an error only in a room of type box; other rooms may do without bowls and
    // litter.
    for (const RoomEquipmentType type : {RoomEquipmentType::food, RoomEquipmentType::water, RoomEquipmentType::clean}) {
        if (RoomEquipment* slot = GetEquipment(type))
            slot->CheckState(false);
        else if (currentRoom && currentRoom->roomType == RoomType::box)
            Log::Error("Furniture.SetAnimal - compability object missing RoomEquipment: {}",
                       compabilitySets[static_cast<std::size_t>(currentSet)].editorID);
    }
}

void Furniture::InitEquipments(const std::vector<RoomEquipment*>& found,
                               const std::vector<RoomEquipmentSaveData>* savedata) {
    // Built aside from empty, so a type that the new set lacks becomes null instead of still
    // pointing into the set shown before.
    std::array<RoomEquipment*, IndexOf(RoomEquipmentType::COUNT)> slots{};
    for (RoomEquipment* each : found) {
        if (IndexOf(each->type) >= slots.size())
            continue;
        RoomEquipment*& slot = slots[IndexOf(each->type)];
        // The first piece of a type keeps the slot; later ones are logged and left out.
        if (slot) {
            Log::Error("Furniture.InitEquipments - RoomEquipment already set: {}", NameOf(each->type));
            continue;
        }
        slot = each;
    }
    equipment = slots;
    haveEquipment = true;
    // Each slot is given its furniture before saved contents are put into it.
    for (RoomEquipment* slot : equipment)
        if (slot)
            slot->SetFurniture(this);
    if (!savedata)
        return;
    // Entries change only the slots they name: an item with a charge above 0 is put in, anything
    // else clears the slot. Slots without an entry keep what they hold.
    for (const RoomEquipmentSaveData& entry : *savedata) {
        RoomEquipment* slot = GetEquipment(entry.type);
        if (!slot)
            continue;
        if (entry.item != ItemVariation::none && entry.charge > 0)
            slot->SetItem(Inventory::GetItem(entry.item), entry.charge, false);
        else
            slot->Clear(false);
    }
}

// Falls back to the first target present when the type is not found. With targets null, sleep,
// food: food returns food, drink logs an error and returns sleep, and undef returns sleep without
// an error.
AnimalTarget* Furniture::GetAnimalTarget(AnimalTargetType type) {
    if (currentSet < 0 || currentSet >= static_cast<int>(compabilitySets.size()))
        return nullptr;
    const AnimalCompabilitySet& set = compabilitySets[static_cast<std::size_t>(currentSet)];
    AnimalTarget* first = nullptr;
    for (const auto& target : set.animalTargets) {
        if (!target)
            continue;
        if (!first)
            first = target.Get();
        if (type != AnimalTargetType::undef && target->type == type)
            return target.Get();
    }
    if (!first) {
        Log::Error("Furniture.GetAnimalTarget - animalTargets empty: {}", set.editorID);
        return nullptr;
    }
    if (type != AnimalTargetType::undef)
        Log::Error("Furniture.GetAnimalTarget - animalTarget not found for type : {}", NameOf(type));
    return first;
}

// The list is taken by value, so adding to it leaves the caller's copy as it was. Its targets join
// the draw without a check of kind or distance.
AnimalTarget* Furniture::GetRandomAnimalTarget(Vec3 pos, std::vector<AnimalTarget*> additionalTargets) {
    if (currentSet >= 0 && currentSet < static_cast<int>(compabilitySets.size()))
        for (const auto& target : compabilitySets[static_cast<std::size_t>(currentSet)].animalTargets) {
            // An empty reference counts as undef, which lies outside the range, so the distance is
            // never asked of it. Sleep, food, drink and idle pass if their stop point is more than
            // 0.2 away, which keeps the patient from being sent to where it already stands.
            const int kind = static_cast<int>(target ? target->type : AnimalTargetType::undef);
            if (kind >= static_cast<int>(AnimalTargetType::sleep) && kind <= static_cast<int>(AnimalTargetType::idle) &&
                target->GetDistance(pos) > 0.2F)
                additionalTargets.push_back(target.Get());
        }
    if (additionalTargets.empty())
        return nullptr;
    return additionalTargets[static_cast<std::size_t>(Random::Range(0, static_cast<int>(additionalTargets.size())))];
}

std::vector<RoomEquipmentSaveData> Furniture::GetContents() {
    std::vector<RoomEquipmentSaveData> contents;
    if (!haveEquipment)
        return contents;
    for (const RoomEquipmentType type : {RoomEquipmentType::food, RoomEquipmentType::water, RoomEquipmentType::clean})
        if (const RoomEquipment* slot = GetEquipment(type))
            contents.push_back(slot->GetSaveData());
    return contents;
}

bool Furniture::OnItem(const Item* item, std::optional<std::span<const FeedingClass>> feeding, AnimalClass family,
                       bool dropped) {
    // Slots are asked in the order food, water, clean, and the first to accept ends the search, so
    // one item is never taken twice.
    for (const RoomEquipmentType type : {RoomEquipmentType::food, RoomEquipmentType::water, RoomEquipmentType::clean})
        if (RoomEquipment* slot = GetEquipment(type); slot && slot->OnItem(item, feeding, family, dropped))
            return true;
    return false;
}

// Species and family play no part in the choice; the first slot that accepts the item gets the
// whole charge.
bool Furniture::SetItem(const Item* item, AnimalCertificate /*certificate*/, AnimalClass /*family*/, float charge) {
    if (!item)
        return false;
    for (const RoomEquipmentType type : {RoomEquipmentType::food, RoomEquipmentType::water, RoomEquipmentType::clean})
        if (RoomEquipment* slot = GetEquipment(type); slot && slot->SetItem(item, charge, false))
            return true;
    return false;
}

void Furniture::PlayPlaceAni() {
    if (particles)
        particles->SetActive(true);
    SoundPlayer::Play(soundPlace);
}

} // namespace vetora
