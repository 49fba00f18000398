#pragma once

#include "engine/base/Decimal.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "store/catalogue/CurrencyType.h"
#include "store/ui/IngameStoreButtonVariant.h"

#include <functional>
#include <string>

namespace vetora::StoreUI {

/// What a price button does in place of buying, for screens that buy in their own way.
using StoreButtonDelegate = std::function<void(const std::string& id, Store::CurrencyType currency)>;

/// Buys one item for one currency, and shows whether that is possible now. A button for money without a price yet
/// waits for the device's store to tell it.
class IngameStoreButton final : public Component {
public:
    static inline Event<> OnOfflineButton;
    static inline Event<> OnTooExpensiveButton;

    Ref<IngameStoreButtonVariant> varMoney;
    Ref<IngameStoreButtonVariant> varCoins;
    Ref<IngameStoreButtonVariant> varDiamonds;
    Ref<Object> objPurchased;

    VETORA_FIELDS(Component, varMoney, varCoins, varDiamonds, objPurchased)

public:
    void SetData(const std::string& newId, Store::CurrencyType newType, const std::string& costs, Decimal value,
                 bool locked, bool purchasedMax, StoreButtonDelegate newCallback);
    /// The tappable price.
    void OnClick();
    void OnClickOffline();
    /// Opens the store's page of that currency.
    void OnClickTooExpensiv();

    Store::CurrencyType type = Store::CurrencyType::undef;
    std::string id;
    bool checkWhenOnline = false;

private:
    void OnFrame() override;

    StoreButtonDelegate callback;
};

} // namespace vetora::StoreUI
