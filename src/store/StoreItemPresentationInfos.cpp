/*
 * Finds how store items are presented and turns their reminder settings into dated notifications.
 * Creation copies the item list into a map by presentation id, while catalogue ids are searched in
 * the list itself. A reminder must pass the store's availability check and have a timer result
 * above zero before its moment is worked out.
 */
#include "store/StoreItemPresentationInfos.h"

#include "platform/loca/LocaManager.h"
#include "platform/services/Date.h"
#include "progression/seasons/TimedIds.h"
#include "store/IngameStore.h"

#include <fmt/format.h>

namespace vetora::Store {

void StoreItemPresentationInfos::OnCreated() {
    instance = this;
    itemDict.clear();
    // The map holds copies, so a later change to `items` reaches FindByStoreID but not FindByID.
    for (const ItemPresentationInfo& info : items)
        itemDict.insert_or_assign(info.id, info);
}

void StoreItemPresentationInfos::OnDestroyed() {
    if (instance.Get() == this)
        instance = nullptr;
}

const ItemPresentationInfo* StoreItemPresentationInfos::FindByID(const std::string& id) const {
    const auto found = itemDict.find(id);
    return found != itemDict.end() ? &found->second : nullptr;
}

const ItemPresentationInfo* StoreItemPresentationInfos::FindByStoreID(const std::string& id) const {
    // The first match wins here, and the pointer is into `items`, so it does not outlive a change
    // that moves the vector's elements.
    for (const ItemPresentationInfo& info : items)
        if (info.GetStoreId() == id)
            return &info;
    return nullptr;
}

std::vector<NotificationDataset> StoreItemPresentationInfos::GetNotificationData() const {
    return GetNotificationData(Date::Now(), [](const std::string& timerId, DelayMode mode) {
        const TimedIds* timers = TimedIds::instance.Get();
        // Without timers, -1 makes the caller skip the reminder.
        if (timers == nullptr)
            return -1;
        return mode == DelayMode::beforeEnd ? timers->GetNextActivationEnd(timerId)
                                            : timers->GetNextActivation(timerId);
    });
}

std::vector<NotificationDataset> StoreItemPresentationInfos::GetNotificationData(DateTime now,
                                                                                 const OfferTimes& secondsUntil) const {
    std::vector<NotificationDataset> found;
    for (const ItemPresentationInfo& info : items) {
        if (info.notificationInfos.empty() ||
            IngameStore::GetItemAvailability(info.GetStoreId()) != Availability::available)
            continue;
        for (const OfferNotificationInfo& reminder : info.notificationInfos) {
            const bool beforeEnd = reminder.delayMode == DelayMode::beforeEnd;
            const int seconds = secondsUntil(info.timerId, reminder.delayMode);
            if (seconds <= 0)
                continue;
            // With 7200 seconds to the end, a delay of 1 hour before it gives one hour from now; a
            // delay of 3 gives an hour ago, which the next check drops.
            const DateTime moment =
                now.AddSeconds(seconds).AddHours(beforeEnd ? -reminder.hoursDelay : reminder.hoursDelay);
            if (moment <= now)
                continue;
            // The running count keeps ids distinct when several items share a reminder id.
            found.push_back({.id = fmt::format("{}_{}", reminder.id, found.size()),
                             .title = LocaManager::GetString(reminder.locaTitle),
                             .text = LocaManager::GetString(reminder.locaText),
                             .dateTime = moment});
        }
    }
    return found;
}

} // namespace vetora::Store
