/*
 * Binds a price button to an item and a currency and turns its presses into a purchase, a callback
 * or a trip to the store. SetData comes first, since both presses use the currency it stored.
 */
#include "store/ui/IngameStoreButton.h"

#include "core/audio/SoundPlayer.h"
#include "engine/scene/Object.h"
#include "store/IngameStore.h"
#include "ui/screens/UIManager.h"

namespace vetora::StoreUI {

using Store::CurrencyType;

void IngameStoreButton::SetData(const std::string& newId, CurrencyType newType, const std::string& costs, Decimal value,
                                bool locked, bool purchasedMax, StoreButtonDelegate newCallback) {
    id = newId;
    callback = std::move(newCallback);
    type = newType;
    if (objPurchased)
        objPurchased->SetActive(purchasedMax);
    const auto setUp = [&](const Ref<IngameStoreButtonVariant>& variant, CurrencyType currency) {
        if (!variant)
            return;
        // A coin price shows only varCoins; a bought-out item hides all three variants and leaves
        // objPurchased.
        variant->GetObject().SetActive(type == currency && !purchasedMax);
        variant->Init(type, costs, value, locked);
    };
    setUp(varMoney, CurrencyType::money);
    setUp(varCoins, CurrencyType::coins);
    setUp(varDiamonds, CurrencyType::diamonds);
}

void IngameStoreButton::OnClick() {
    SoundPlayer::Click();
    // A callback replaces the purchase, so it has to start the buying itself.
    if (callback)
        callback(id, type);
    else
        Store::IngameStore::OnBuy(id, type, false);
}

void IngameStoreButton::OnClickTooExpensiv() {
    if (UIManager::instance)
        UIManager::instance->ShowStore(type);
    OnTooExpensiveButton.Raise();
    SoundPlayer::Click();
}

} // namespace vetora::StoreUI
