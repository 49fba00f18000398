#pragma once

#include "engine/base/Fields.h"

#include <vector>

namespace vetora {

/// The hired helpers as the save document keeps them.
struct HelpersSaveData {
    /// By helper type; only food, water and clean use their slots.
    std::vector<int> leftActions = std::vector<int>(5);
    /// The patient of the box helper; -1 for none.
    int helperAnimal = -1;

    VETORA_RECORD(HelpersSaveData, leftActions, helperAnimal)
};

} // namespace vetora
