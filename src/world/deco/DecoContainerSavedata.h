#pragma once

#include "core/diseases/DiseaseID.h"
#include "core/patients/AnimalSaveData.h"
#include "world/rooms/RoomEquipment.h"

#include <optional>
#include <string>
#include <vector>

namespace vetora {

/// What a decoration slot shows, with the patient lying in it.
struct DecoContainerSavedata {
    int version = 0;
    /// House id times 10000 plus the slot id.
    int id = -1;
    std::string decoName;
    int level = -1;
    int decoVariation = -1;
    bool unlocked = false;
    std::vector<RoomEquipmentSaveData> items;
    std::optional<AnimalSaveData> animal;

    VETORA_RECORD(DecoContainerSavedata, version, id, decoName, level, decoVariation, unlocked, items, animal)
};

} // namespace vetora
