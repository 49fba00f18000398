#pragma once

#include "core/items/Item.h"
#include "core/items/ItemVariation.h"

namespace vetora {

/// The player's items. Until the catalogue exists it knows none.
class Inventory {
public:
    static const Item* GetItem(ItemVariation /*variation*/) { return nullptr; }
    static bool AddItem(const std::string& /*id*/, int /*count*/) { return false; }
    /// Drops what the player holds in hand.
    static void Cleanup() {}
};

} // namespace vetora
