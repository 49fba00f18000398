/*
 * Finds catalogue entries by variation or store id, changes their stock and puts a request for
 * items on the bar. The static functions work through `instance`, which is set in OnCreated, and
 * do nothing or return an empty result without one. ShowItems stores a request in the `next`
 * fields, and ApplyVisibleItems turns it into a frame with filled slots, at once or when the
 * closing bar reports `switched` to OnAnimEvent. Changes of stock from play and from the store end
 * in RefreshSlots, so the visible frame follows them.
 */
#include "core/items/Inventory.h"

#include "core/items/ItemSaveData.h"
#include "core/session/Game.h"
#include "engine/base/Math.h"
#include "engine/base/XmlRecord.h"
#include "ui/itembar/IInventoryFrame.h"

#include <algorithm>

namespace vetora {

Item* Inventory::GetItem(ItemVariation variation) {
    if (!instance)
        return nullptr;
    const auto found = std::ranges::find(instance->items, variation, &Item::variation);
    return found == instance->items.end() ? nullptr : &*found;
}

void Inventory::AddItem(ItemVariation variation, int count) {
    if (Item* item = GetItem(variation)) {
        item->count = AddClamped(item->count, count);
        instance->RefreshSlots();
    }
}

bool Inventory::AddItem(const std::string& id, int count) {
    Item* item = instance ? instance->FindByStoreID(id) : nullptr;
    if (!item)
        return false;
    AddItem(item->variation, count);
    return true;
}

bool Inventory::ConsumeItem(ItemVariation variation, int count) {
    Item* item = GetItem(variation);
    // The stock is checked before anything is taken: with 2 left, a request for 3 takes none of
    // them.
    if (!item || (item->consumable && item->count < count))
        return false;
    if (item->consumable)
        item->count -= count;
    instance->RefreshSlots();
    return true;
}

ItemVariation Inventory::GetStandard(ItemType type) {
    if (instance)
        for (const Item& item : instance->items)
            if (item.type == type && item.standard)
                return item.variation;
    return ItemVariation::none;
}

ItemVariation Inventory::GetPremium(ItemType type, std::span<const FeedingClass> feeding) {
    // Among several that suit, the first in the catalogue wins. An item whose feeding class is
    // `none` also passes IsForAnimal, so it can be picked for any patient.
    if (instance)
        for (const Item& item : instance->items)
            if (item.type == type && !item.standard && item.IsForAnimal(feeding))
                return item.variation;
    return GetStandard(type);
}

void Inventory::ShowItems(IInventoryListener* listener, InventoryStyle style,
                          std::optional<std::span<const ItemType>> types, std::span<const FeedingClass> feeding) {
    if (!instance)
        return;
    Inventory& self = *instance;
    self.nextListener = listener;
    self.nextStyle = style;
    self.nextItems.clear();
    // The catalogue is the outer loop, which gives the order of the bar. The search in `nextItems`
    // keeps an item from being listed twice when `types` names its type more than once.
    if (types)
        for (std::size_t i = 0; i < self.items.size(); ++i)
            for (const ItemType type : *types)
                if (self.items[i].type == type && self.items[i].IsForAnimal(feeding) &&
                    std::ranges::find(self.nextItems, i) == self.nextItems.end())
                    self.nextItems.push_back(i);

    // A frame that still has slots is only told to close here. The request waits in the `next`
    // fields until `switched` arrives, and a further call before that replaces it.
    if (self.curFrame && self.curFrame->GetSlotCount() > 0) {
        self.SetAnimatorBool("active", false);
    } else {
        self.ApplyVisibleItems();
        // A cleanup still pending would otherwise empty the slots just filled as soon as the bar
        // reports that it is hidden.
        clearOnHidden = false;
    }
}

void Inventory::Cleanup() {
    if (!instance)
        return;
    // The frame stays active while the bar closes, but no listener is attached to it any more.
    if (instance->curFrame)
        instance->curFrame->SetActive(true, nullptr);
    // With this style a later `switched` turns both frames off and leaves no current one.
    instance->nextStyle = InventoryStyle::undef;
    instance->SetAnimatorBool("active", false);
    clearOnHidden = true;
}

bool Inventory::IsDragActive() {
    return instance && instance->curFrame && instance->curFrame->dragActive();
}

void Inventory::ApplyVisibleItems() {
    IInventoryFrame* chosen = nullptr;
    IInventoryFrame* other = nullptr;
    if (nextStyle == InventoryStyle::alternative) {
        chosen = frameAlt.Get();
        other = frameStd.Get();
    } else if (nextStyle == InventoryStyle::standard) {
        chosen = frameStd.Get();
        other = frameAlt.Get();
    } else {
        for (const Ref<IInventoryFrame>& frame : {frameStd, frameAlt})
            if (frame)
                frame->SetActive(false, nullptr);
    }
    if (chosen)
        chosen->SetActive(true, nextListener);
    if (other)
        other->SetActive(false, nullptr);
    // This becomes none for an undefined style or a frame that is not set, hence the checks of
    // `curFrame` before its uses.
    curFrame = chosen;

    if (curFrame) {
        curFrame->Clear();
        for (const std::size_t index : nextItems)
            curFrame->AddItem(items[index]);
    }
    // The bar opens only if the request found items, so this has to read the list before it is
    // emptied.
    SetAnimatorBool("active", !nextItems.empty());
    nextItems.clear();
}

void Inventory::RefreshSlots() const {
    if (curFrame)
        curFrame->UpdateSlots();
}

Item* Inventory::FindByStoreID(const std::string& id) {
    // Items that are not sold have an empty store id, so an empty search would hit the first of
    // them.
    if (id.empty())
        return nullptr;
    const auto found = std::ranges::find(items, id, &Item::storeID);
    return found == items.end() ? nullptr : &*found;
}

bool Inventory::GetItemData(const std::string& id, int& current, int& max) {
    const Item* item = FindByStoreID(id);
    current = item ? item->count : 0;
    max = item ? itemCountMax : 0;
    return item != nullptr;
}

bool Inventory::OnPurchase(const std::string& id, int count, bool /*restore*/) {
    Item* item = FindByStoreID(id);
    if (!item)
        return false;
    item->count = AddClamped(item->count, count);
    RefreshSlots();
    return true;
}

Asset<Sprite> Inventory::GetPurchaseIcon(const std::string& id) {
    const Item* item = FindByStoreID(id);
    return item ? item->icon : Asset<Sprite>();
}

UnlockType Inventory::OnUnlock(const std::string& /*id*/) {
    return UnlockType::none;
}

void Inventory::OnStoreClose() {
    RefreshSlots();
}

std::vector<std::string> Inventory::GetStoreIDs() {
    std::vector<std::string> ids;
    for (const Item& item : items)
        if (!item.storeID.empty())
            ids.push_back(item.storeID);
    return ids;
}

void Inventory::Init() {
    Reset();
    for (const Ref<IInventoryFrame>& frame : {frameStd, frameAlt})
        if (frame)
            frame->Init();
    UIGroup::Init();
    SetAnimatorBool("active", false);
}

void Inventory::SetSaveData(const std::string& data, int /*version*/) {
    ReadSaveData(data, [this](const std::string& text) {
        const auto record = FromXml<std::vector<ItemSaveData>>(text);
        // The record lacks items without stock, and AddItem adds to what is there. Without the
        // reset, 3 in memory and 5 in the record would give 8.
        for (Item& item : items)
            item.count = 0;
        // AddItem goes through `instance`, so OnCreated must have run. A saved variation that the
        // catalogue does not have is skipped.
        for (const ItemSaveData& saved : record)
            AddItem(saved.item, saved.count);
    });
}

std::string Inventory::GetSaveData() {
    return WriteSaveData([this] {
        std::vector<ItemSaveData> record;
        for (const Item& item : items)
            if (item.consumable && item.count > 0)
                record.push_back({item.variation, item.count});
        return record.empty() ? std::string() : ToXml(record);
    });
}

void Inventory::InitSaveGame() {
    for (Item& item : items)
        item.count = item.countStart;
}

void Inventory::OnAnimEvent(UIAnimEventType type, bool instant) {
    if (type == UIAnimEventType::switched) {
        ApplyVisibleItems();
    } else if (clearOnHidden && (type == UIAnimEventType::leftHide || type == UIAnimEventType::hidden)) {
        if (curFrame)
            curFrame->Clear();
        clearOnHidden = false;
    }
    UIGroup::OnAnimEvent(type, instant);
}

void Inventory::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
    Game::AddStoreConnectible(this);
}

void Inventory::OnDestroyed() {
    // An inventory created later may have taken over `instance`, and that one must stay.
    if (instance == this)
        instance = nullptr;
}

} // namespace vetora
