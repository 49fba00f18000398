#pragma once

#include "core/items/Item.h"
#include "engine/scene/Object.h"
#include "ui/itembar/IInventoryFrame.h"
#include "ui/itembar/Slot.h"

#include <stdexcept>

namespace vetora {

/// The slot of an item bar's tray that holds the item of that variation, for a finger to drag it from.
inline Object& BarSlot(const Object& tray, ItemVariation variation) {
    for (const Ref<Slot>& slot : tray.Require<IInventoryFrame>().Slots())
        if (slot->item()->variation == variation)
            return slot->GetObject();
    throw std::logic_error("no slot of " + NameOf(variation));
}

} // namespace vetora
