/*
 * Keeps a helper's row in step with the work left, the price and the player's diamonds. OnStarted
 * reads the price once, and UpdateEntry then picks the state that SetState turns into visible
 * objects. While enabled, the row listens for status changes of its own helper type.
 */
#include "ui/report/HelperEntry.h"

#include "core/audio/SoundPlayer.h"
#include "core/helpers/Helpers.h"
#include "engine/base/Strings.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Helper.h"
#include "store/IngameStore.h"
#include "ui/report/ReportHelpers.h"
#include "ui/screens/UIManager.h"

namespace vetora {

using Tools::Helper;

void HelperEntry::OnStarted() {
    price = Helpers::GetPrice(type);
    // Must be set before UpdateEntry below, which returns at once without it.
    priceRead = true;
    Helper::TrySetText(txtValueAvailable, std::to_string(price.first));
    Helper::TrySetText(txtValueLowMoney, std::to_string(price.first));
    UpdateEntry();
}

void HelperEntry::OnEnabled() {
    Helpers::OnStatusChange.Join(this, &HelperEntry::OnStatusChange);
}

void HelperEntry::OnDisabled() {
    Helpers::OnStatusChange.Leave(this, &HelperEntry::OnStatusChange);
}

void HelperEntry::OnStatusChange(HelperType changed, bool /*hired*/) {
    if (changed == type)
        UpdateEntry();
}

void HelperEntry::UpdateEntry() {
    // An update can come before the row has started. The price would still be 0 then, and the row
    // would look affordable whatever the helper costs.
    if (!priceRead)
        return;
    const int left = Helpers::instance ? Helpers::instance->GetLeftActions(type) : 0;
    if (left > 0) {
        SetState(HelperState::active,
                 ReplaceAll(LocaManager::GetString("HELPER_ACTIONS_REMAINING"), "%COUNT%", std::to_string(left)));
        return;
    }
    // Having exactly the price is enough: at a price of 50, 49 diamonds give lowMoney and 50 give
    // available.
    SetState(Store::IngameStore::diamonds < price.first ? HelperState::lowMoney : HelperState::available,
             LocaManager::GetString("HELPER_INACTIVE"));
}

// At most one of the four objects is on afterwards; undef switches them all off. The text is
// written in every state, even while its object is hidden.
void HelperEntry::SetState(HelperState state, const std::string& text) {
    Helper::TrySetActive(objActive, state == HelperState::active);
    Helper::TrySetActive(objAvailable, state == HelperState::available);
    Helper::TrySetActive(objLowMoney, state == HelperState::lowMoney);
    Helper::TrySetActive(objDisabled, state == HelperState::disabled);
    Helper::TrySetText(txtValueActive, text);
}

void HelperEntry::OnClick() {
    if (ReportHelpers::instance)
        ReportHelpers::instance->OnHelperButton(type);
    SoundPlayer::Click();
}

void HelperEntry::OnClickTooExpensive() {
    if (UIManager::instance)
        UIManager::instance->ShowStore(price.second);
    SoundPlayer::Click();
}

} // namespace vetora
