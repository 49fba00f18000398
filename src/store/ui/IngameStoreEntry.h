#pragma once

#include "engine/base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/catalogue/Availability.h"
#include "store/catalogue/CurrencyType.h"
#include "store/catalogue/IapItem.h"
#include "store/purchases/PurchaseData.h"
#include "store/ui/CurrencyObject.h"
#include "store/ui/IngameStoreBaseEntry.h"
#include "store/ui/IngameStoreButton.h"

#include <string>
#include <vector>

namespace vetora::StoreUI {

/// A glitter effect, shown for one level of sparkle.
struct FxObject {
    std::string label;
    Store::SpecialFX type = Store::SpecialFX::none;
    Ref<Object> obj;
    VETORA_RECORD(FxObject, label, type, obj)
};

/// Shows one store item: title, picture, how many the player has, prices, contents, badges, glitter and buy buttons.
/// It fills itself again after each purchase of its item.
class IngameStoreEntry final : public IngameStoreBaseEntry {
public:
    Ref<Image> icon;
    Ref<Text> txtTitle;
    Ref<Text> txtCount;
    Ref<Object> indicatorLocked;
    Ref<Object> indicatorPurchased;
    Ref<Object> indicatorNew;
    Ref<Object> indicatorStackable;
    Ref<Object> indicatorUnavailable;
    Ref<Object> objCount;
    std::vector<CurrencyObject> currenciesCosts;
    std::vector<CurrencyObject> currenciesContent;
    Ref<IngameStoreButton> purchaseButton;
    Ref<IngameStoreButton> secondaryPurchaseButton;
    std::vector<FxObject> fxObjects;

    VETORA_FIELDS(IngameStoreBaseEntry, icon, txtTitle, txtCount, indicatorLocked, indicatorPurchased, indicatorNew,
                  indicatorStackable, indicatorUnavailable, objCount, currenciesCosts, currenciesContent,
                  purchaseButton, secondaryPurchaseButton, fxObjects)

public:
    void SetItem(const Store::ItemPresentationInfo* presentation);
    void OnPurchase(const Store::PurchaseData& data);
    /// Opens what the entry leads to (an animal's certificate), with the button sound.
    void OnClick();
    /// The same: every tap sounds.
    void OnClick(bool /*sound*/) { OnClick(); }
    static void SetCurrencyObject(const CurrencyObject& currencyObject, const std::string& price, bool active);

    bool isEmpty() const { return !itemPresentation; }
    const Store::ItemPresentationInfo* presentation() const { return itemPresentation ? &*itemPresentation : nullptr; }
    void MarkSeen() override;

    bool purchasable = false;
    int count = -1;
    int max = -1;
    Store::Availability availability = Store::Availability::undef;
    int timeLeft = -1;
    std::vector<Ref<Object>> contentObjects;

private:
    void FillContents(const Store::IapItem& item, const CurrencyObject& line);
    void SetUpButtons(const Store::IapItem& item, bool buyable);

    std::optional<Store::ItemPresentationInfo> itemPresentation;
    std::string itemId;
    bool listening = false;
};

} // namespace vetora::StoreUI
