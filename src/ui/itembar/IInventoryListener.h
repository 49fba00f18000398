#pragma once

#include "engine/base/Math.h"
#include "platform/input/DropTarget.h"

namespace vetora {

struct Item;

/// Hears the item bar: the running minigame, which opened it. Positions are the pointer's on screen.
class IInventoryListener {
public:
    virtual ~IInventoryListener() = default;

    virtual void OnItemDrag(const Item& item, Vec3 mousePos) = 0;
    virtual void OnItemMove(const Item& item, Vec3 mousePos) = 0;
    virtual void OnItemDrop(const Item& item, Vec3 mousePos, DropTargetType uiTarget) = 0;
    virtual void OnItemClick(const Item& item, Vec3 mousePos) = 0;
};

} // namespace vetora
