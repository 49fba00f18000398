#pragma once

#include "world/deco/DecoContainerSavedata.h"

#include <optional>
#include <vector>

namespace vetora {

/// The slots of one house.
struct HouseSavedata {
    int houseID = -1;
    std::vector<DecoContainerSavedata> decos;
    int version = 0;

    VETORA_RECORD(HouseSavedata, houseID, decos, version)
};

/// The clinic's record: one entry per house, at the house's id.
struct FacilitySaveData {
    std::vector<std::optional<HouseSavedata>> houseSaveData;
    int numBoxesUpgraded = 0;
    int numBoxUpgrades = 0;
    int numRoomsPurchased = 0;
    int version = 1;

    VETORA_RECORD(FacilitySaveData, houseSaveData, numBoxesUpgraded, numBoxUpgrades, numRoomsPurchased, version)
};

} // namespace vetora
