/*
 * Runs the clinic's houses as one: it gathers their rooms and slots at the start, loads and saves
 * their records, and answers questions about rooms, patients and therapies. Static questions go
 * through `instance`, which `OnCreated` sets, and give an empty or null answer without it. Those
 * that walk `roomsAll` or `roomDict` find nothing before `OnStarted` has filled them; the others
 * ask each house in turn. Each frame refreshes the signs of one room at most, and the timer's
 * `preUpdate` passes the occupancy on to the balancing.
 */
#include "world/facility/Facility.h"

#include "core/balancing/Balancing.h"
#include "core/diseases/Diseases.h"
#include "core/patients/AnimalData.h"
#include "core/time/Timer.h"
#include "engine/base/Log.h"
#include "engine/base/XmlRecord.h"
#include "engine/scene/Object.h"
#include "world/deco/DecoContainer.h"
#include "world/deco/DecoManager.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <set>

namespace vetora {

namespace {

// Skips empty entries and does nothing without a facility. It cannot stop early, so callers that
// want the first match guard with `if (!found)`.
template <class Each>
void ForEachHouse(Each&& each) {
    if (!Facility::instance)
        return;
    for (const auto& house : Facility::instance->houses)
        if (house)
            each(*house);
}

// Null stands for `undef`, for an id beyond the table and for an empty entry alike. The pointer
// leads into `Diseases::therapies`, so callers do not own it.
const Therapy* TherapyOf(TherapyID id) {
    if (id == TherapyID::undef || IndexOf(id) >= Diseases::therapies.size())
        return nullptr;
    const auto& entry = Diseases::therapies[IndexOf(id)];
    return entry ? &*entry : nullptr;
}

} // namespace

// `instance` is set before the houses are initialised, so that code run from there can already
// reach the facility.
void Facility::OnCreated() {
    instance = this;
    for (const auto& house : houses)
        if (house)
            house->Init();
}

// Builds the lists that the questions rely on. `House::Init` has already run in `OnCreated`, so it
// must bear being called twice.
void Facility::OnStarted() {
    std::set<int> houseIds;
    std::set<int> recordIds;
    roomsAll.clear();
    for (const auto& house : houses) {
        if (!house)
            continue;
        house->Init();
        // A repeated id is logged and the start goes on. The id is also the house's place in the
        // record, so two houses with the same one would write to the same entry.
        if (!houseIds.insert(house->id).second)
            Log::Error("Facility.Start: house id {} already assigned!", house->id);
        for (Room* room : house->rooms())
            roomsAll.push_back(room);
        for (const DecoContainer* slot : house->GetDecos()) {
            // Makes slot ids distinct across houses: slot 35 of house 2 becomes 20035. This holds
            // as long as slot ids stay below 10000.
            const int recordId = house->id * 10000 + slot->id;
            if (!recordIds.insert(recordId).second)
                Log::Error("Facility.Start: deco id {} in house {} already assigned!", recordId, house->id);
        }
    }
    for (Room* room : roomsAll)
        roomDict[room->roomID()] = room;
    // Joined last, because `PreUpdate` counts the patients in `roomsAll`.
    Timer::preUpdate.Join(this, [this] { PreUpdate(); });
}

void Facility::OnDestroyed() {
    // Another facility may have taken over `instance` by now, and its entry must stay.
    if (instance.Get() == this)
        instance = nullptr;
}

void Facility::OnFrame() {
    Room* current = Room::selected.Get();
    if (current != lastSelectedRoom) {
        // Runs only when the selection changes, so other code may switch these objects in between
        // without being overruled on the next frame.
        for (const auto& object : objectsToHide)
            if (object)
                object->SetActive(!current);
        lastSelectedRoom = current;
    }
    if (current || roomsAll.empty())
        return;
    if (counterIndicator >= static_cast<int>(roomsAll.size()))
        counterIndicator = 0;
    // One room per frame, in turn: with 12 rooms each is refreshed every 12th frame. While a room
    // is selected the round pauses and later goes on from the same place.
    roomsAll[static_cast<std::size_t>(counterIndicator)]->UpdateIndicators();
    if (++counterIndicator >= static_cast<int>(roomsAll.size()))
        counterIndicator = 0;
}

void Facility::PreUpdate() {
    // Patients per box, boxed or not: 6 patients and a count of 4 boxes give 1.5. The casts come
    // before the division to keep the fraction.
    const float factor = static_cast<float>(CountAllAnimals(false)) / static_cast<float>(CountRooms(RoomType::box, 0));
    if (!Balancing::instance)
        return;
    Balancing::AnimalFoodConsumptionData().SetFacilityFactor(factor);
    Balancing::AnimalWaterConsumptionData().SetFacilityFactor(factor);
    Balancing::AnimalDirtProductionData().SetFacilityFactor(factor);
}

// The record.

void Facility::Init() {
    teleportStart = nullptr;
    teleportTarget = nullptr;
}

// Null tells a house that it has no record. `SetSaveData` uses the same start for empty and for
// unreadable data.
void Facility::InitSaveGame() {
    saveData = FacilitySaveData{};
    haveSaveData = true;
    for (const auto& house : houses)
        if (house)
            house->SetSavedata(nullptr);
}

void Facility::SetSaveData(const std::string& data, int /*version*/) {
    if (data.empty()) {
        InitSaveGame();
        return;
    }
    try {
        saveData = FromXml<FacilitySaveData>(data);
        haveSaveData = true;
        for (const auto& house : houses) {
            if (!house)
                continue;
            const auto index = static_cast<std::size_t>(house->id);
            // A house finds its entry by id, not by its position in `houses`. A negative id, a
            // record that is too short or an empty entry makes the house start as in a new game.
            const bool stored =
                house->id >= 0 && index < saveData.houseSaveData.size() && saveData.houseSaveData[index];
            house->SetSavedata(stored ? &*saveData.houseSaveData[index] : nullptr);
        }
    } catch (const std::exception& exception) {
        Log::Error("Facility.SetSaveData(): exception: {}", exception.what());
        // Houses that took their entry before the exception are reset too, so that a half-loaded
        // clinic does not remain.
        InitSaveGame();
        return;
    }
    // Patients saved in a treatment room go back to their boxes. This waits until all houses are
    // loaded, since room and box may belong to different houses.
    for (Room* room : roomsAll)
        if (room->animal && room->roomType != RoomType::box && room->roomType != RoomType::reception)
            room->animal->BackToBox(false);
    if (DecoManager::instance)
        DecoManager::instance->OnDecoContainerFilled();
}

std::string Facility::GetSaveData() {
    return WriteSaveData([this] {
        int highest = 0;
        for (const auto& house : houses)
            if (house)
                highest = std::max(highest, house->id);
        if (!haveSaveData) {
            saveData = FacilitySaveData{};
            haveSaveData = true;
        }
        // Sized by the highest id, not by the number of houses: ids 0 and 2 give 3 entries, with
        // entry 1 empty. Only this list is rebuilt; the counters in `saveData` keep their loaded
        // values.
        saveData.houseSaveData.assign(static_cast<std::size_t>(highest) + 1, std::nullopt);
        for (const auto& house : houses)
            if (house && house->id >= 0)
                saveData.houseSaveData[static_cast<std::size_t>(house->id)] = house->GetSavedata();
        return ToXml(saveData);
    });
}

// The questions.

Room* Facility::FindFirstRoomOfType(RoomType type, AnimalClass animalClass, RoomSearchParameter param,
                                    bool warningIfNotFound) {
    // The order of `houses` decides which room wins. The result is null when nothing fits, whether
    // or not the error is logged.
    Room* found = nullptr;
    ForEachHouse([&](House& house) {
        if (!found)
            found = house.FindFirstRoomOfType(type, animalClass, param);
    });
    if (!found && warningIfNotFound)
        Log::Error("Facility.FindFirstRoomOfType: {} not found for {} ({})", NameOf(type), NameOf(animalClass),
                   NameOf(param));
    return found;
}

int Facility::CountRooms(RoomType type, int minLevel) const {
    int count = 0;
    for (const auto& house : houses)
        if (house)
            count += house->CountRooms(type, minLevel);
    return count;
}

bool Facility::AllRoomsAvailable(std::span<const RoomType> types, AnimalClass animalClass) {
    // `undef` and `box` pass without a search, and an empty list gives true.
    return std::ranges::all_of(types, [&](RoomType type) {
        return type == RoomType::undef || type == RoomType::box ||
               FindFirstRoomOfType(type, animalClass, RoomSearchParameter::purchased, false);
    });
}

int Facility::CountFreeBoxesForAnimal(AnimalClass animalClass) {
    int count = 0;
    ForEachHouse([&](House& house) { count += house.CountFreeBoxesForAnimal(animalClass); });
    return count;
}

bool Facility::HasAnimalWithoutBox() {
    bool found = false;
    ForEachHouse([&](const House& house) { found = found || house.HasAnimalWithoutBox(); });
    return found;
}

AnimalData* Facility::FindAnimalInBox(const AnimalBox* box) {
    AnimalData* found = nullptr;
    ForEachHouse([&](const House& house) {
        if (!found)
            found = house.FindAnimalInBox(box);
    });
    return found;
}

Room* Facility::GetRoom(int id) {
    if (instance)
        for (Room* room : instance->roomsAll)
            if (room->id == id)
                return room;
    return nullptr;
}

Room* Facility::GetRoom(const std::string& id) const {
    const auto found = roomDict.find(id);
    return found == roomDict.end() ? nullptr : found->second;
}

AnimalData* Facility::GetAnimal(int id) {
    if (instance)
        for (const Room* room : instance->roomsAll)
            if (room->animal && room->animal->id() == id)
                return room->animal;
    return nullptr;
}

// `onlyBoxed` asks whether the patient has a box assigned, not whether it is lying there: one
// under treatment still counts if it owns a box.
std::vector<AnimalData*> Facility::GetAllAnimals(bool onlyBoxed) {
    std::vector<AnimalData*> animals;
    if (instance)
        for (const Room* room : instance->roomsAll)
            if (room->animal && (!onlyBoxed || room->animal->box))
                animals.push_back(room->animal);
    return animals;
}

int Facility::CountAllAnimals(bool ignoreNonInpatients) {
    return static_cast<int>(GetAllAnimals(ignoreNonInpatients).size());
}

TherapyID Facility::GetStepTodo(const AnimalData* animal) {
    if (!animal)
        return TherapyID::undef;
    const Therapy* therapy = TherapyOf(animal->nextTherapy);
    if (!therapy)
        return TherapyID::undef;
    // A patient that is to wait and is already in its own box has nothing left to do. Anywhere
    // else the waiting step is returned, as it still has to get there.
    if (therapy->type == TherapyType::wait && animal->currentRoom && animal->currentRoom == animal->box.Get())
        return TherapyID::undef;
    return animal->nextTherapy;
}

bool Facility::IsNextStepAvailable(const AnimalData* animal) {
    const Therapy* therapy = animal ? TherapyOf(animal->nextTherapy) : nullptr;
    return therapy && therapy->type != TherapyType::wait;
}

bool Facility::IsNextTherapyPossibile(const AnimalData* animal) {
    return animal && IsTherapyPossibile(animal->nextTherapy, animal->family());
}

bool Facility::IsTherapyPossibile(TherapyID therapy, AnimalClass animalClass) {
    const Therapy* entry = TherapyOf(therapy);
    if (!entry)
        return false;
    // The selected room is asked first; if it suits the therapy, no search for an `onlyEmpty` room
    // is made.
    if (entry->CheckRoom(Room::selected.Get()))
        return true;
    return FindFirstRoomOfType(entry->GetRoom(Room::selected.Get()), animalClass, RoomSearchParameter::onlyEmpty,
                               false) != nullptr;
}

std::vector<DecoContainer*> Facility::GetAllDecoContainer() {
    std::vector<DecoContainer*> all;
    ForEachHouse([&](House& house) {
        const auto& decos = house.GetDecos();
        all.insert(all.end(), decos.begin(), decos.end());
    });
    return all;
}

std::vector<std::pair<RoomType, bool>> Facility::GetRoomsPurchasedList() const {
    std::vector<std::pair<RoomType, bool>> list;
    for (const auto& house : houses)
        if (house)
            for (const auto& entry : house->GetRoomsPurchasedList())
                list.push_back(entry);
    return list;
}

std::vector<std::string> Facility::GetAllTreamentRooms() const {
    std::vector<std::string> ids;
    for (const Room* room : roomsAll) {
        const RoomType type = room->roomType;
        // Depends on the order of `RoomType`: a kind inserted between `examination` and `cardio`
        // becomes a treatment room here. The laboratory lies outside that range and is named
        // separately.
        if ((type >= RoomType::examination && type <= RoomType::cardio) || type == RoomType::laboratory)
            ids.push_back(room->roomID());
    }
    return ids;
}

std::vector<std::string> Facility::GetAllBoxes() const {
    std::vector<std::string> ids;
    for (const Room* room : roomsAll)
        if (room->roomType == RoomType::box)
            ids.push_back(room->roomID());
    return ids;
}

bool Facility::HasUnpurchasedRoom(RoomType type) const {
    for (const auto& house : houses)
        if (house && house->FindFirstRoomOfType(type, AnimalClass::undef, RoomSearchParameter::unfurnished))
            return true;
    return false;
}

float Facility::GetNextAnimalTime() {
    float boxes = 0;
    float animals = 0;
    if (instance)
        for (const Room* room : instance->roomsAll) {
            if (room->roomType == RoomType::box && room->level() >= 1)
                ++boxes;
            if (room->animal)
                ++animals;
        }
    // The wait grows with the square of the patients and shrinks with the boxes at level 1 or
    // above: 4 patients and 2 boxes add 16 / 2 = 8 times the factor to the base, while 4 boxes add
    // only 4 times.
    return Balancing::TimespanAnimalSpawnBase() + animals * animals * Balancing::AnimalSpawFactor() / boxes;
}

} // namespace vetora
