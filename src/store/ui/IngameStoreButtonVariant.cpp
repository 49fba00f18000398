#include "store/ui/IngameStoreButtonVariant.h"

#include "engine/scene/Object.h"
#include "platform/services/OnlineTester.h"
#include "platform/toolkit/Helper.h"
#include "store/IngameStore.h"

namespace vetora::StoreUI {
namespace {

using Store::CurrencyType;
using Store::IngameStore;

void WriteText(const Ref<Object>& look, const std::string& costs) {
    if (look)
        if (Text* text = look->GetBelow<Text>(Search::all))
            text->SetText(costs);
}

} // namespace

void IngameStoreButtonVariant::OnCreated() {
    IngameStore::OnCurrenciesUpdated.Join(this, &IngameStoreButtonVariant::OnBalance);
}

void IngameStoreButtonVariant::OnDestroyed() {
    IngameStore::OnCurrenciesUpdated.LeaveAll(this);
}

void IngameStoreButtonVariant::Init(CurrencyType newCurrency, const std::string& costs, Decimal value, bool isLocked) {
    WriteText(objNormal, costs);
    WriteText(objLocked, costs);
    WriteText(objTooExpensive, costs);
    currency = newCurrency;
    costsValue = value;
    locked = isLocked;
    SetState(IngameStore::busy, OnlineTester::online());
}

void IngameStoreButtonVariant::SetState(bool isBusy, bool isOnline) {
    busy = isBusy;
    online = isOnline;
    tooExpensive = (currency == CurrencyType::coins && Decimal(IngameStore::coins) < costsValue) ||
                   (currency == CurrencyType::diamonds && Decimal(IngameStore::diamonds) < costsValue);
    const bool money = currency == CurrencyType::money;
    const bool free = !locked && !busy;
    Tools::Helper::TrySetActive(objLocked, locked);
    Tools::Helper::TrySetActive(objBusy, busy && !locked);
    Tools::Helper::TrySetActive(objOffline, free && !online && money);
    Tools::Helper::TrySetActive(objNormal, free && !tooExpensive && (online || !money));
    Tools::Helper::TrySetActive(objTooExpensive, free && tooExpensive && (online || !money));
}

void IngameStoreButtonVariant::OnFrame() {
    if (busy != IngameStore::busy || online != OnlineTester::online())
        SetState(IngameStore::busy, OnlineTester::online());
}

// A price shows at once whether the new balance pays for it.
void IngameStoreButtonVariant::OnBalance(int /*coins*/, int /*diamonds*/, bool /*saved*/) {
    SetState(busy, online);
}

} // namespace vetora::StoreUI
