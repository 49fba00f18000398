#pragma once

#include "core/items/ItemVariation.h"
#include "engine/base/Fields.h"

#include <vector>

namespace vetora {

/// Items of which a reward gives some.
struct ItemVariationPool {
    std::vector<ItemVariation> variations;

    VETORA_RECORD(ItemVariationPool, variations)
};

} // namespace vetora
