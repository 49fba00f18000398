/*
 * Draws one day of the calendar and passes its collection on. Init fills in the amount or the
 * decoration according to the type, then the day's number, and ends in SetCollected, which picks
 * the group of objects for the state. OnCollect hands the entry to the DailyReward instance, which
 * pays and calls SetCollected again.
 */
#include "progression/daily/DailyRewardEntry.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Helper.h"
#include "progression/daily/DailyReward.h"
#include "store/StoreItemPresentationInfos.h"

#include <string>

namespace vetora {

using Tools::Helper;

namespace {

void SetAll(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects)
        Helper::TrySetActive(object, active);
}

const Store::ItemPresentationInfo* FindByStoreID(const std::string& id) {
    const auto* table = Store::StoreItemPresentationInfos::instance.Get();
    return table && !id.empty() ? table->FindByStoreID(id) : nullptr;
}

} // namespace

void DailyRewardEntry::Init(int day, bool collected, bool active, DailyRewardType type, int rotationIndex) {
    // Returns before the state is set, so such an entry keeps its earlier look.
    if (!labelAmount) {
        Log::Error("DailyRewardEntry: labelAmount is null");
        return;
    }
    switch (type) {
    case DailyRewardType::Gold:
    case DailyRewardType::Gems: labelAmount->SetText(std::to_string(content.Amount())); break;
    case DailyRewardType::Medicine:
    case DailyRewardType::Food:
        // The total over all variations: 2 of each from a draw of 3 shows "6x".
        labelAmount->SetText(std::to_string(content.numItemsPerVariation * content.CountItems(rotationIndex)) + "x");
        break;
    case DailyRewardType::Decoration: {
        // A list used up, an index beside it or a decoration that the store does not present: the diamonds stand in.
        const Store::ItemPresentationInfo* shown = FindByStoreID(ShownDecoration(collected, rotationIndex));
        if (!shown) {
            ShowDiamonds();
            break;
        }
        labelAmount->GetObject().SetActive(false);
        if (contentText) {
            contentText->SetText(LocaManager::GetString(shown->locaId));
            contentText->GetObject().SetActive(true);
        }
        if (mainIcon) {
            mainIcon->SetActive(true);
            if (auto* image = mainIcon->Get<Image>())
                image->SetSprite(shown->icon);
        }
        Helper::TrySetActive(alternativeIcon, false);
        break;
    }
    }
    if (label) {
        std::string text = LocaManager::GetString("DAILY_REWARD_DAY");
        // Days count from 0 but are shown from 1; a text without the mark stays as it is.
        if (const auto at = text.find("%DAY%"); at != std::string::npos)
            text.replace(at, 5, std::to_string(day + 1));
        label->SetText(text);
    }
    // GetCenter still reads its position while it is inactive.
    Helper::TrySetActive(center, false);
    SetCollected(collected, active);
}

void DailyRewardEntry::ShowDiamonds() const {
    labelAmount->SetText(std::to_string(content.Amount()));
    // Needed because an earlier Init with a decoration may have hidden the label.
    labelAmount->GetObject().SetActive(true);
    if (contentText)
        contentText->GetObject().SetActive(false);
    Helper::TrySetActive(mainIcon, false);
    Helper::TrySetActive(alternativeIcon, true);
}

std::string DailyRewardEntry::ShownDecoration(bool collected, int rotationIndex) const {
    if (rotationIndex < 0)
        return {};
    // After a collection the stored index has moved on, so a collected cell looks one back: 1
    // shows decoration 0.
    return content.GetDecoItemID(collected ? rotationIndex - 1 : rotationIndex);
}

// Being collected wins over active, so exactly one of the three groups is switched on.
void DailyRewardEntry::SetCollected(bool collected, bool active) {
    SetAll(objActive, active && !collected);
    SetAll(objInactive, !active && !collected);
    SetAll(objCollected, collected);
}

Vec2 DailyRewardEntry::GetCenter() const {
    const Object& at = center ? *center : GetObject();
    return {at.Position().x, at.Position().y};
}

void DailyRewardEntry::OnCollect() {
    // Without a calendar the call does nothing.
    if (DailyReward::instance)
        DailyReward::instance->OnCollect(*this);
}

} // namespace vetora
