#pragma once

#include "core/items/ItemType.h"
#include "core/items/ItemVariation.h"
#include "core/patients/AnimalClass.h"
#include "core/patients/FeedingClass.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>
#include <vector>

namespace vetora {

class Furniture;
class Particles;
struct Item;

VETORA_ENUM(RoomEquipmentType, undef, food, water, clean, COUNT);

/// The contents of one equipment slot, as a room's record keeps them.
struct RoomEquipmentSaveData {
    RoomEquipmentType type = RoomEquipmentType::undef;
    ItemVariation item = ItemVariation::none;
    float charge = 0;

    VETORA_RECORD(RoomEquipmentSaveData, type, item, charge)
};

/// A bowl or a litter tray: holds one item with a charge that the patient uses up.
class RoomEquipment final : public Component {
public:
    RoomEquipmentType type = RoomEquipmentType::undef;
    Ref<Object> contentParent;
    Ref<Object> defaultContent;
    /// Takes items while the box is empty.
    bool enabledInEmptyBox = false;
    /// Water, food or clean.
    ItemType requiredItemType = ItemType::none;

    RoomEquipmentSaveData data;
    Furniture* furniture = nullptr;
    Ref<Object> curContentObject;
    Ref<Object> curParticleObject;
    std::vector<Particles*> curParticleSystems;
    std::vector<Particles*> defaultParticles;
    /// A clear waits until the object is active.
    bool reset = false;

    float charge() const { return data.charge; }
    ItemVariation contentItem() const { return data.charge > 0 ? data.item : ItemVariation::none; }

    /// `feeding` is none when no patient is meant.
    bool OnItem(const Item* item, std::optional<std::span<const FeedingClass>> feeding, AnimalClass animalClass,
                bool dropped);
    bool SetItem(const Item* item, float newCharge, bool dropped);
    bool Consume(float value);
    bool CheckState(bool useItem);
    bool CheckHelper(bool use);
    void Clear(bool cleanUp);
    RoomEquipmentSaveData GetSaveData() const { return data; }
    void SetFurniture(Furniture* owner);

    VETORA_FIELDS(Component, type, contentParent, defaultContent, enabledInEmptyBox, requiredItemType)

    void OnCreated() override;
    void OnEnabled() override;
};

} // namespace vetora
