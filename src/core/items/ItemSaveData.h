#pragma once

#include "core/items/ItemVariation.h"
#include "engine/base/Fields.h"

namespace vetora {

/// The stock of one item as the save document keeps it.
struct ItemSaveData {
    ItemVariation item = ItemVariation::undef;
    int count = 0;

    VETORA_RECORD(ItemSaveData, item, count)
};

} // namespace vetora
