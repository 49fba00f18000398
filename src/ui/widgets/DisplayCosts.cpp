/*
 * Writes a price into both looks and switches between them by comparing it with the store's
 * balance.
 */
#include "ui/widgets/DisplayCosts.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "store/IngameStore.h"

namespace vetora {

void DisplayCosts::SetCosts(int price, FlyingObjectType priceCurrency) {
    value = price;
    currency = priceCurrency;
    for (const Ref<Object>& look : {objAvailable, objTooExpensive})
        if (Text* text = look ? look->GetBelow<Text>(Search::all) : nullptr)
            text->SetText(std::to_string(value));
    UpdateLook();
}

// A balance equal to the price is enough: 100 pays for 100. Any currency other than coins or
// diamonds leaves both looks as they are.
void DisplayCosts::UpdateLook() const {
    std::int64_t balance = 0;
    if (currency == FlyingObjectType::coin)
        balance = Store::IngameStore::coins;
    else if (currency == FlyingObjectType::diamond)
        balance = Store::IngameStore::diamonds;
    else
        return;
    if (objAvailable)
        objAvailable->SetActive(balance >= value);
    if (objTooExpensive)
        objTooExpensive->SetActive(balance < value);
}

} // namespace vetora
