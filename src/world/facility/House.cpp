/*
 * Collects one house's deco slots and rooms, answers questions about which rooms are free, full or
 * purchased, and carries the slots' state to and from a save record. Init fills both lists from
 * the objects below, and the other methods work on those lists. A room with a level above 0 counts
 * as purchased. Occupancy has two sides: the animal that stands in a room, and the box that this
 * animal holds, which can be a different room.
 */
#include "world/facility/House.h"

#include "core/patients/AnimalData.h"
#include "engine/scene/Object.h"
#include "world/deco/DecoContainer.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/Room.h"

namespace vetora {

// The lists are filled on the first call, so slots or rooms put below the house later are not
// picked up.
void House::Init() {
    if (initialized)
        return;
    initialized = true;
    decos = GetObject().GetAllBelow<DecoContainer>(Search::all);
    roomList = GetObject().GetAllBelow<Room>(Search::all);
}

DecoContainer* House::GetDeco(int index) const {
    if (index < 0 || index >= numDecos())
        return nullptr;
    return decos[static_cast<std::size_t>(index)];
}

const std::vector<DecoContainer*>& House::GetDecos() {
    Init();
    return decos;
}

Room* House::FindFirstRoomOfType(RoomType roomType, AnimalClass animalClass, RoomSearchParameter param) {
    Init();
    for (Room* room : roomList) {
        if (room->roomType != roomType)
            continue;
        // With `undef` the class test is skipped, so a room for any animal will do.
        if (animalClass != AnimalClass::undef && !room->IsAllowed(animalClass))
            continue;
        switch (param) {
        case RoomSearchParameter::undef: return room;
        case RoomSearchParameter::onlyEmpty:
            // A box can belong to an animal that stands in another room, so a box without an
            // animal in it must also be nobody's box. Such a box matches neither `onlyEmpty` nor
            // `onlyFull`.
            if (!room->animal && room->level() >= 1 &&
                (roomType != RoomType::box || !FindAnimalInBox(dynamic_cast<AnimalBox*>(room))))
                return room;
            break;
        case RoomSearchParameter::onlyFull:
            if (room->animal)
                return room;
            break;
        case RoomSearchParameter::unfurnished:
            if (room->level() <= 0)
                return room;
            break;
        case RoomSearchParameter::purchased:
            if (room->level() > 0)
                return room;
            break;
        }
    }
    return nullptr;
}

int House::CountRooms(RoomType type, int minLevel) const {
    int count = 0;
    for (const Room* room : roomList)
        if (room->roomType == type && room->level() >= minLevel)
            ++count;
    return count;
}

int House::CountFreeBoxesForAnimal(AnimalClass animalClass) {
    int count = 0;
    for (Room* room : roomList)
        if (room->roomType == RoomType::box && room->IsAllowed(animalClass) && !room->animal && room->level() > 0 &&
            !FindAnimalInBox(dynamic_cast<AnimalBox*>(room)))
            ++count;
    return count;
}

bool House::HasAnimalWithoutBox() const {
    for (const Room* room : roomList)
        if (room->animal && !room->animal->box)
            return true;
    return false;
}

// Goes through the animals that stand in this house's rooms, so an animal in none of them is not
// found. Null gives null, which also covers a caller's failed `dynamic_cast`.
AnimalData* House::FindAnimalInBox(const AnimalBox* box) const {
    if (!box)
        return nullptr;
    for (const Room* room : roomList)
        if (room->animal && room->animal->box.Get() == box)
            return room->animal;
    return nullptr;
}

std::vector<std::pair<RoomType, bool>> House::GetRoomsPurchasedList() const {
    std::vector<std::pair<RoomType, bool>> list;
    for (const Room* room : roomList)
        list.emplace_back(room->roomType, room->level() > 0);
    return list;
}

void House::ActivateRooms(bool activate) {
    for (Room* room : roomList)
        room->GetObject().SetActive(activate || Room::selected.Get() == room);
}

void House::SetSavedata(const HouseSavedata* data) {
    Init();
    // Each house has a block of 10000 ids: slot 7 of house 3 is looked up as 30007. A slot id of
    // 10000 or more would reach into the next house's block.
    const int houseID = id * 10000;
    for (DecoContainer* slot : decos) {
        if (!data) {
            slot->SetSavedata(houseID, nullptr, 1);
            continue;
        }
        const DecoContainerSavedata* entry = nullptr;
        for (const DecoContainerSavedata& each : data->decos)
            if (each.id == houseID + slot->id) {
                entry = &each;
                break;
            }
        // A slot that the record lacks (added since) takes what the scene shows, so that it holds a record too.
        slot->SetSavedata(houseID, entry, entry ? data->version : 1);
    }
}

HouseSavedata House::GetSavedata() {
    Init();
    HouseSavedata record;
    record.houseID = id;
    record.version = 1;
    for (DecoContainer* slot : decos)
        record.decos.push_back(slot->GetSavedata(id * 10000));
    return record;
}

} // namespace vetora
