/*
 * On creation it joins the manager's gathering event, and each time that fires it hands over the
 * notifications of the box, the wheel and the store, then the reminder. Sources that do not exist
 * at that moment are passed over.
 */
#include "core/news/Notifications.h"

#include "platform/loca/LocaManager.h"
#include "platform/notifications/NotificationManager.h"
#include "progression/wheel/WheelTimer.h"
#include "store/StoreItemPresentationInfos.h"
#include "world/loot/BoxTimer.h"

namespace vetora {
namespace {

/// An entry of the same id gives way, unless the new one lies more than a second before it.
const TimeSpan replaceWhenLater = TimeSpan::FromSeconds(-1);

void Register(const std::optional<NotificationData>& data) {
    // A timer with nothing to announce gives an empty value, and then no notification is set for
    // it.
    if (data)
        NotificationManager::SetNotification(&*data, replaceWhenLater);
}

} // namespace

void Notifications::OnCreated() {
    NotificationManager::onSetNotifications.Join(this, &Notifications::SetNotifications);
}

void Notifications::SetNotifications() {
    if (BoxTimer::instance)
        Register(BoxTimer::instance->GetNotificationData("loot"));
    if (WheelTimer::instance)
        Register(WheelTimer::instance->GetNotificationData(wheelID));
    using Store::StoreItemPresentationInfos;
    if (StoreItemPresentationInfos::instance)
        for (const Store::NotificationDataset& offer : StoreItemPresentationInfos::instance->GetNotificationData())
            NotificationManager::SetNotification(offer.id, offer.title, offer.text, offer.dateTime, offer.id,
                                                 TimeSpan::Max());
    // This has to stay last, because the reminder is timed from the latest notification already
    // set. With 4320 minutes it comes three days after that one.
    NotificationManager::SetAfterLastNotification(reminderID, LocaManager::GetString("NOTIFICATION_INACTIVITY_TITLE"),
                                                  LocaManager::GetString("NOTIFICATION_INACTIVITY_TEXT"),
                                                  TimeSpan::FromMinutes(lastReminderMinutes), reminderID);
}

} // namespace vetora
