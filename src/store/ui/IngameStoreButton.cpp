#include "store/ui/IngameStoreButton.h"

#include "core/audio/SoundPlayer.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "platform/services/OnlineTester.h"
#include "platform/toolkit/Helper.h"
#include "store/IngameStore.h"
#include "ui/screens/UIManager.h"

namespace vetora::StoreUI {
namespace {

using Store::CurrencyType;
using Store::IngameStore;

void SetUp(const Ref<IngameStoreButtonVariant>& variant, bool shown, CurrencyType type, const std::string& costs,
           Decimal value, bool locked) {
    if (!variant)
        return;
    variant->GetObject().SetActive(shown);
    variant->Init(type, costs, value, locked);
}

} // namespace

void IngameStoreButton::SetData(const std::string& newId, CurrencyType newType, const std::string& costs, Decimal value,
                                bool locked, bool purchasedMax, StoreButtonDelegate newCallback) {
    id = newId;
    callback = std::move(newCallback);
    type = newType;
    Tools::Helper::TrySetActive(objPurchased, purchasedMax);
    // Without product data a money price is unknown offline, and also online when it came without a text.
    checkWhenOnline = type == CurrencyType::money && !purchasedMax && !IngameStore::inventoryQueried &&
                      (!OnlineTester::online() || costs.empty());
    SetUp(varMoney, type == CurrencyType::money && !purchasedMax, type, costs, value, locked);
    SetUp(varCoins, type == CurrencyType::coins && !purchasedMax, type, costs, value, locked);
    SetUp(varDiamonds, type == CurrencyType::diamonds && !purchasedMax, type, costs, value, locked);
}

void IngameStoreButton::OnFrame() {
    if (!checkWhenOnline || !IngameStore::inventoryQueried)
        return;
    checkWhenOnline = false;
    if (const Store::IapItem* item = IngameStore::GetItem(id))
        SetUp(varMoney, IngameStore::GetItemAvailability(id) == Store::Availability::available, CurrencyType::money,
              item->GetPriceAsString(CurrencyType::money), item->GetPrice(CurrencyType::money), item->locked);
}

void IngameStoreButton::OnClick() {
    SoundPlayer::Click();
    if (callback)
        callback(id, type);
    else
        IngameStore::OnBuy(id, type, false);
}

void IngameStoreButton::OnClickOffline() {
    SoundPlayer::Click();
    OnOfflineButton.Raise();
    if (UIManager::instance)
        UIManager::instance->ShowPopup(PopupType::simpleText, LocaManager::GetString("STORE_OFFLINE"), nullptr);
}

void IngameStoreButton::OnClickTooExpensiv() {
    if (UIManager::instance)
        UIManager::instance->ShowStore(type);
    OnTooExpensiveButton.Raise();
    SoundPlayer::Click();
}

} // namespace vetora::StoreUI
