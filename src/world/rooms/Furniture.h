#pragma once

#include "core/patients/AnimalCertificate.h"
#include "core/patients/AnimalClass.h"
#include "core/patients/FeedingClass.h"
#include "world/deco/DecoObject.h"
#include "world/rooms/AnimalTarget.h"
#include "world/rooms/CompabilityObjects.h"
#include "world/rooms/RoomEquipment.h"

#include <array>
#include <vector>

namespace vetora {

class Room;
struct Item;

/// A room's piece: furniture that fits its patient, with the bowls and the litter of a box.
class Furniture final : public DecoObject {
public:
    /// Not consulted.
    bool standard = false;
    std::vector<AnimalCompabilitySet> compabilitySets;
    /// Multiplies how fast the patient dirties this box.
    float durationFactorClean = 1;
    /// Multiplies how fast a wait step runs down in this box.
    float durationFactorMedication = 1;
    Ref<Object> particles;

    int currentSet = -1;
    Room* currentRoom = nullptr;

    const std::array<RoomEquipment*, IndexOf(RoomEquipmentType::COUNT)>& equipments() const { return equipment; }
    CameraTarget* camStroke() const;

    void SetAnimal(AnimalCertificate certificate, AnimalClass family, bool newAnimal,
                   const std::vector<RoomEquipmentSaveData>* savedata);
    void SetRoom(Room* room) { currentRoom = room; }
    AnimalTarget* GetAnimalTarget(AnimalTargetType type);
    AnimalTarget* GetRandomAnimalTarget(Vec3 pos, std::vector<AnimalTarget*> additionalTargets);
    std::vector<RoomEquipmentSaveData> GetContents() override;
    bool OnItem(const Item* item, std::optional<std::span<const FeedingClass>> feeding, AnimalClass family,
                bool dropped);
    bool SetItem(const Item* item, AnimalCertificate certificate, AnimalClass family, float charge);
    void PlayPlaceAni() override;
    RoomEquipment* GetEquipment(RoomEquipmentType type) const;

    VETORA_FIELDS(DecoObject, standard, compabilitySets, durationFactorClean, durationFactorMedication, particles)

    void OnCreated() override;
    void CheckContent() const override;

private:
    void InitEquipments(const std::vector<RoomEquipment*>& found, const std::vector<RoomEquipmentSaveData>* savedata);

    std::array<RoomEquipment*, IndexOf(RoomEquipmentType::COUNT)> equipment{};
    bool haveEquipment = false;
};

/// The same data as a set, as a component; nothing consults it.
class CompabilitySet final : public Component {
public:
    std::string editorID;
    AnimalClass family = AnimalClass::all;
    std::vector<Ref<AnimalTarget>> animalTargets;
    std::vector<Ref<Object>> objects;
    Ref<CameraTarget> camStroke;

    VETORA_FIELDS(Component, editorID, family, animalTargets, objects, camStroke)
};

} // namespace vetora
