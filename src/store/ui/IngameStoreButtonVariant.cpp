/*
 * Picks the visible look of a price button from the lock, the store's busy state, the connection
 * and the player's balance. Init stores the price and lets SetState decide; after that each frame
 * compares busy and online and decides again when one has changed.
 */
#include "store/ui/IngameStoreButtonVariant.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "platform/services/OnlineTester.h"
#include "store/IngameStore.h"

namespace vetora::StoreUI {

namespace {

void Show(const Ref<Object>& look, bool visible) {
    if (look)
        look->SetActive(visible);
}

void WritePrice(const Ref<Object>& look, const std::string& costs) {
    if (Text* text = look ? look->GetBelow<Text>(Search::all) : nullptr)
        text->SetText(costs);
}

} // namespace

void IngameStoreButtonVariant::Init(Store::CurrencyType newCurrency, const std::string& costs, Decimal value,
                                    bool isLocked) {
    WritePrice(objNormal, costs);
    WritePrice(objLocked, costs);
    WritePrice(objTooExpensive, costs);
    currency = newCurrency;
    costsValue = value;
    locked = isLocked;
    SetState(Store::IngameStore::busy, OnlineTester::online());
}

void IngameStoreButtonVariant::SetState(bool isBusy, bool isOnline) {
    using Store::CurrencyType;
    using Store::IngameStore;
    busy = isBusy;
    online = isOnline;
    // A balance equal to the price is enough: at a cost of 500, 499 coins are too few and 500 are
    // not. A money price is not compared with a balance.
    tooExpensive = (currency == CurrencyType::coins && Decimal(IngameStore::coins) < costsValue) ||
                   (currency == CurrencyType::diamonds && Decimal(IngameStore::diamonds) < costsValue);
    const bool payable = online || currency != CurrencyType::money;
    // Exactly one look is switched on: locked wins over busy, busy over offline, and only then
    // does the balance choose between normal and too expensive.
    Show(objLocked, locked);
    Show(objBusy, busy && !locked);
    Show(objOffline, !locked && !busy && !online && currency == CurrencyType::money);
    Show(objNormal, !locked && !busy && !tooExpensive && payable);
    Show(objTooExpensive, !locked && !busy && tooExpensive && payable);
}

void IngameStoreButtonVariant::OnFrame() {
    if (busy != Store::IngameStore::busy || online != OnlineTester::online())
        SetState(Store::IngameStore::busy, OnlineTester::online());
}

} // namespace vetora::StoreUI
