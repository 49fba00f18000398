#pragma once

#include "core/items/InventoryStyle.h"
#include "core/items/Item.h"
#include "core/session/IStoreConnectible.h"
#include "ui/itembar/IInventoryFrame.h"
#include "ui/screens/UIGroup.h"

#include <optional>
#include <span>
#include <vector>

namespace vetora {

class IInventoryListener;

/// The item catalogue with the stock of what is used up, the receiver of the item packs that the store sells, and the
/// screen group of the item bar, which shows what a minigame asks for.
///
/// The stock lives in the catalogue's entries. The bar shows one request at a time: a new one while items are shown
/// closes the bar first and swaps the slots once it reports `switched`.
class Inventory final : public UIGroup, public IStoreConnectible {
public:
    static inline Ref<Inventory> instance;
    /// Cleared slots are emptied once the bar has hidden.
    static inline bool clearOnHidden = false;
    /// What the store is told as the most anyone can own; purchases may go beyond it.
    static constexpr int itemCountMax = 99;

    /// In catalogue order; the order of the bar and of the record.
    std::vector<Item> items;
    Ref<IInventoryFrame> frameStd;
    Ref<IInventoryFrame> frameAlt;

    VETORA_FIELDS(UIGroup, items, frameStd, frameAlt)

public:
    /// None for a variation the catalogue lacks.
    static Item* GetItem(ItemVariation variation);
    static void AddItem(ItemVariation variation, int count);
    /// By store id; false when no item has it.
    static bool AddItem(const std::string& id, int count);
    /// False, leaving the stock, for an unknown variation or a consumable with too little; instruments cost nothing.
    static bool ConsumeItem(ItemVariation variation, int count);
    /// `none` when the type has no standard item.
    static ItemVariation GetStandard(ItemType type);
    /// The first non-standard item of the type that suits the patient, else the standard one.
    static ItemVariation GetPremium(ItemType type, std::span<const FeedingClass> feeding);

    /// Without types the bar closes. Items are listed in catalogue order, whatever the order of `types`.
    static void ShowItems(IInventoryListener* listener, InventoryStyle style,
                          std::optional<std::span<const ItemType>> types, std::span<const FeedingClass> feeding);
    static void Cleanup();
    static bool IsDragActive();

    bool GetItemData(const std::string& id, int& current, int& max) override;
    bool OnPurchase(const std::string& id, int count, bool restore) override;
    Asset<Sprite> GetPurchaseIcon(const std::string& id) override;
    UnlockType OnUnlock(const std::string& id) override;
    void OnStoreClose() override;
    std::vector<std::string> GetStoreIDs() override;

    void Init() override;
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override;
    void OnAnimEvent(UIAnimEventType type, bool instant) override;
    using UIGroup::OnAnimEvent;

    /// The frame that the bar uses now, or none.
    IInventoryFrame* CurrentFrame() const { return curFrame.Get(); }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Item* FindByStoreID(const std::string& id);
    void ApplyVisibleItems();
    void RefreshSlots() const;

    Ref<IInventoryFrame> curFrame;
    std::vector<std::size_t> nextItems;
    IInventoryListener* nextListener = nullptr;
    InventoryStyle nextStyle = InventoryStyle::undef;
};

} // namespace vetora
