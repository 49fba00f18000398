/*
 * Declares the clinic's central object, which other code reaches through the static `instance`.
 * Its questions read the houses and the room lists built at the start, its record is loaded and
 * saved through the `IGlobal` overrides, and its moves between rooms all end in one `TeleportTo`
 * that stores the move for `OnTeleport`. There is one set of teleport fields, so a move that
 * starts before the last one has finished replaces it.
 */
#pragma once

#include "core/diseases/TherapyID.h"
#include "core/patients/AnimalClass.h"
#include "core/session/IGlobal.h"
#include "world/facility/FacilitySaveData.h"
#include "world/facility/House.h"
#include "world/facility/RoomSearchParameter.h"
#include "world/rooms/RoomType.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vetora {

class AnimalBox;
class AnimalData;
class DecoContainer;
class Room;

/// The clinic as a place: its houses, their rooms and slots, the patients lying in them, and the moves between
/// rooms behind the overlay.
class Facility final : public IGlobal {
public:
    using TeleportCallback = std::function<void(bool)>;

    // Entries may be empty, so each loop tests them. The place in the record comes from the
    // house's `id`, not from its position here.
    std::vector<Ref<House>> houses;
    /// Shown only while no room is selected.
    std::vector<Ref<Object>> objectsToHide;

    static inline Ref<Facility> instance;
    static inline Ref<DecoContainer> teleportStart;
    static inline Ref<DecoContainer> teleportTarget;
    static inline Ref<AnimalData> teleportAnimal;
    // Called twice per move: with false when the sides are switched, then with true at the end.
    TeleportCallback teleportCallback;

    Room* lastSelectedRoom = nullptr;
    // Pointers to rooms that the houses supply, filled by `OnStarted` in house order and empty
    // until then.
    std::vector<Room*> roomsAll;
    FacilitySaveData saveData;
    // False until a record is loaded or started anew; `GetSaveData` then begins with a default
    // one.
    bool haveSaveData = false;
    int counterIndicator = 0;
    // Keyed by `roomID()`; if two rooms share a key, the later one replaces the earlier.
    std::map<std::string, Room*> roomDict;

    void Init() override;
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override;

    // Returns null when no house has a fitting room; `warningIfNotFound` only decides whether that
    // is logged.
    static Room* FindFirstRoomOfType(RoomType type, AnimalClass animalClass, RoomSearchParameter param,
                                     bool warningIfNotFound);
    int CountRooms(RoomType type, int minLevel) const;
    static bool AllRoomsAvailable(std::span<const RoomType> types, AnimalClass animalClass);
    static int CountFreeBoxesForAnimal(AnimalClass animalClass);
    static bool HasAnimalWithoutBox();
    static AnimalData* FindAnimalInBox(const AnimalBox* box);
    static Room* GetRoom(int id);
    Room* GetRoom(const std::string& id) const;
    static AnimalData* GetAnimal(int id);
    static std::vector<AnimalData*> GetAllAnimals(bool onlyBoxed);
    static int CountAllAnimals(bool ignoreNonInpatients);
    static TherapyID GetStepTodo(const AnimalData* animal);
    static bool IsNextStepAvailable(const AnimalData* animal);
    static bool IsNextTherapyPossibile(const AnimalData* animal);
    static bool IsTherapyPossibile(TherapyID therapy, AnimalClass animalClass);
    static std::vector<DecoContainer*> GetAllDecoContainer();
    std::vector<std::pair<RoomType, bool>> GetRoomsPurchasedList() const;
    std::vector<std::string> GetAllTreamentRooms() const;
    std::vector<std::string> GetAllBoxes() const;
    bool HasUnpurchasedRoom(RoomType type) const;
    static float GetNextAnimalTime();

    static bool TeleportTo(DecoContainer* start, DecoContainer* target, AnimalData* animal, TeleportCallback callback);
    static bool TeleportTo(DecoContainer* target, AnimalData* animal, TeleportCallback callback);
    static bool TeleportTo(Room* room, AnimalData* animal);
    static bool TeleportTo(RoomType type, AnimalData* animal);
    static bool TeleportTo(RoomType type, AnimalData* animal, TeleportCallback callback);
    static bool TeleportTo(RoomType type);
    // Runs once with `done` false and once with true for each move.
    void OnTeleport(bool done);

    VETORA_FIELDS(IGlobal, houses, objectsToHide)

    void CheckContent() const override;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void PreUpdate();
};

} // namespace vetora
