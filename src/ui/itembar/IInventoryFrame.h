#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vetora {

struct Item;
class IInventoryListener;

/// A strip of item slots. Until the bar's slots exist it only keeps the list of what it would show.
class IInventoryFrame : public Component {
public:
    virtual void Init() { SetActive(false, nullptr); }
    virtual void SetActive(bool on, IInventoryListener* newListener) {
        active = on;
        listener = newListener;
    }
    virtual void AddItem(const Item& item) { items.push_back(&item); }
    virtual void Clear() { items.clear(); }
    virtual void UpdateSlots() {}
    int GetSlotCount() const { return static_cast<int>(items.size()); }
    bool dragActive() const { return false; }

    bool IsActive() const { return active; }
    IInventoryListener* Listener() const { return listener; }
    const std::vector<const Item*>& Items() const { return items; }

private:
    bool active = false;
    IInventoryListener* listener = nullptr;
    std::vector<const Item*> items;
};

/// The bar whose items are dragged into the scene.
class InventoryFrameStd final : public IInventoryFrame {};

/// The bar whose items are only tapped.
class InventoryFrameAlt final : public IInventoryFrame {};

} // namespace vetora
