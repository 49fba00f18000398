/*
 * Declares the component that stands for a house and holds raw pointers to its slots and rooms.
 * OnCreated runs Init, and the pointers then serve the searches, the counts and the save record.
 */
#pragma once

#include "core/patients/AnimalClass.h"
#include "engine/scene/Component.h"
#include "world/facility/FacilitySaveData.h"
#include "world/facility/RoomSearchParameter.h"
#include "world/rooms/RoomType.h"

#include <string>
#include <utility>
#include <vector>

namespace vetora {

class AnimalBox;
class AnimalData;
class DecoContainer;
class Room;

/// One building of the clinic, with its slots and rooms.
class House final : public Component {
public:
    std::string editorID;
    int id = 0;

    // Found by Init rather than listed in the fields below; the house does not delete them.
    std::vector<DecoContainer*> decos;
    bool initialized = false;

    /// Finds the slots and rooms below once.
    void Init();
    // Does not run Init, so before it the list is empty. The same goes for numDecos, GetDeco and
    // the const methods.
    const std::vector<Room*>& rooms() const { return roomList; }
    int numDecos() const { return static_cast<int>(decos.size()); }
    DecoContainer* GetDeco(int index) const;
    const std::vector<DecoContainer*>& GetDecos();

    Room* FindFirstRoomOfType(RoomType roomType, AnimalClass animalClass, RoomSearchParameter param);
    int CountRooms(RoomType type, int minLevel) const;
    int CountFreeBoxesForAnimal(AnimalClass animalClass);
    bool HasAnimalWithoutBox() const;
    AnimalData* FindAnimalInBox(const AnimalBox* box) const;
    std::vector<std::pair<RoomType, bool>> GetRoomsPurchasedList() const;
    void ActivateRooms(bool activate);
    void Hide(bool /*hide*/) {}

    void SetSavedata(const HouseSavedata* data);
    HouseSavedata GetSavedata();

    VETORA_FIELDS(Component, editorID, id)

    void OnCreated() override { Init(); }

private:
    std::vector<Room*> roomList;
};

} // namespace vetora
