#pragma once

#include "engine/base/Decimal.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "store/catalogue/CurrencyType.h"
#include "store/ui/IngameStoreButtonVariant.h"

#include <functional>
#include <string>

namespace vetora::StoreUI {

/// What a price button does in place of buying, given the item and the currency.
using StoreButtonDelegate = std::function<void(const std::string& id, Store::CurrencyType currency)>;

/// Buys an item for one currency, or hands the press to its callback; its looks say whether that is possible now.
class IngameStoreButton final : public Component {
public:
    static inline Event<> OnOfflineButton;
    /// The player lacks the currency and is sent to the store.
    static inline Event<> OnTooExpensiveButton;

    Ref<IngameStoreButtonVariant> varMoney;
    Ref<IngameStoreButtonVariant> varCoins;
    Ref<IngameStoreButtonVariant> varDiamonds;
    Ref<Object> objPurchased;

    VETORA_FIELDS(Component, varMoney, varCoins, varDiamonds, objPurchased)

public:
    /// A bought-out item shows only its purchased look.
    void SetData(const std::string& newId, Store::CurrencyType newType, const std::string& costs, Decimal value,
                 bool locked, bool purchasedMax, StoreButtonDelegate newCallback);
    /// The normal look's press.
    void OnClick();
    /// The too-expensive look's press: to the store's currency page.
    void OnClickTooExpensiv();

    Store::CurrencyType type = Store::CurrencyType::undef;
    std::string id;
    StoreButtonDelegate callback;
};

} // namespace vetora::StoreUI
