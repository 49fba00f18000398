#pragma once

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "store/catalogue/CurrencyType.h"

#include <string>

namespace vetora::StoreUI {

/// The looks of a price button for one currency: the tappable price, locked, waiting for the store, too expensive
/// (which leads to the currency page) and offline.
class IngameStoreButtonVariant final : public Component {
public:
    Ref<Object> objNormal;
    Ref<Object> objLocked;
    Ref<Object> objBusy;
    Ref<Object> objTooExpensive;
    Ref<Object> objOffline;

    VETORA_FIELDS(Component, objNormal, objLocked, objBusy, objTooExpensive, objOffline)

public:
    /// Writes the price into every look that has a text, and shows the look that fits now.
    void Init(Store::CurrencyType newCurrency, const std::string& costs, Decimal value, bool isLocked);
    void SetState(bool isBusy, bool isOnline);

    Store::CurrencyType currency = Store::CurrencyType::undef;
    Decimal costsValue;
    bool locked = false;
    bool tooExpensive = false;

private:
    void OnFrame() override;

    bool busy = false;
    bool online = true;
};

} // namespace vetora::StoreUI
