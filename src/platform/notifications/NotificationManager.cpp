/*
 * Runs a gathering in fixed steps: cancel what is scheduled, empty the list, raise the event,
 * sort, place the after-last entries and hand all to the device. While the event is raised, the
 * static operations reach the list through `Gathering`; at other times they do nothing. Placing
 * needs the sorted list and scheduling needs the placed times, so these steps cannot change
 * places.
 */
#include "platform/notifications/NotificationManager.h"

#include "device/Clock.h"
#include "device/Notifications.h"
#include "engine/base/Log.h"
#include "platform/loca/LocaManager.h"

#include <algorithm>

namespace vetora {
namespace {

constexpr int defaultImportance = 3;

} // namespace

NotificationManager* NotificationManager::Gathering() {
    NotificationManager* manager = instance.Get();
    return manager && manager->gathering ? manager : nullptr;
}

void NotificationManager::OnStarted() {
    if (initialized)
        return;
    auto& device = device::Notifications::Get();
    device.RegisterChannel(
        {channelID, LocaManager::GetString(androidChannelLocaID), "Notifications", defaultImportance});
    // Quitting schedules entries, so an earlier run may have left some.
    device.CancelAll();
    initialized = true;
}

void NotificationManager::OnAppPause(bool paused) {
    if (paused)
        GatherAndSchedule();
    else
        device::Notifications::Get().CancelAll();
}

void NotificationManager::GatherAndSchedule() {
    auto& device = device::Notifications::Get();
    // A quit can follow a pause, and each gathers; cancelling first keeps the entries from being
    // scheduled twice.
    device.CancelAll();
    notifications.clear();
    gathering = true;
    onSetNotifications.Raise();
    gathering = false;
    if (notifications.empty())
        return;
    // Stable, so entries with equal times stay in the order they were handed in.
    std::stable_sort(notifications.begin(), notifications.end(),
                     [](const auto& a, const auto& b) { return NotificationData::Compare(a, b) < 0; });
    PlaceAfterLast(device::Clock::Get().Now());
    for (const NotificationData& entry : notifications) {
        device.Schedule({channelID, entry.title, entry.text, entry.dateTime, smallIcon, largeIcon});
        Log::Info("Notification: {} {}", entry.id, entry.dateTime.Format("dd/MM/yyyy HH:mm"));
    }
}

// Needs the list sorted with the regular entries in front, as it takes the one before the first
// after-last entry as the latest.
void NotificationManager::PlaceAfterLast(DateTime now) {
    const auto firstAfterLast = std::find_if(notifications.begin(), notifications.end(),
                                             [](const NotificationData& entry) { return entry.afterLast; });
    const bool anyRegular = firstAfterLast != notifications.begin();
    const DateTime lastRegular = anyRegular ? std::prev(firstAfterLast)->dateTime : now;
    // Every reminder gets a time, not only the last: one left at the earliest date would fire at once.
    for (auto entry = firstAfterLast; entry != notifications.end(); ++entry) {
        const TimeSpan span = entry->timeSpan;
        // A reminder does not wait for a regular entry more than two spans away. With a span of 2
        // days, a last entry in 5 days puts it 2 days from now, since 5 > 4; one in 3 days puts it
        // on day 5. All reminders count from the same point, not from each other.
        const bool soon = !anyRegular || lastRegular - now > span + span;
        entry->dateTime = soon ? now + span : lastRegular + span;
    }
}

std::vector<NotificationData>::iterator NotificationManager::FindFirst(const std::string& id) {
    return std::find_if(notifications.begin(), notifications.end(),
                        [&](const NotificationData& entry) { return entry.id == id; });
}

void NotificationManager::SetNotification(std::string id, std::string title, std::string text, DateTime dateTime,
                                          std::string clickValue, TimeSpan overwriteExistingIfTimeSpanExceeds) {
    const NotificationData data(std::move(id), std::move(title), std::move(text), dateTime, std::move(clickValue));
    SetNotification(&data, overwriteExistingIfTimeSpanExceeds);
}

void NotificationManager::SetNotification(const NotificationData* data, TimeSpan overwriteExistingIfTimeSpanExceeds) {
    NotificationManager* manager = Gathering();
    // An entry whose time has passed is dropped even where its id is already in the list, so the
    // earlier one stays.
    if (!data || !manager || data->dateTime < device::Clock::Get().Now())
        return;
    auto& list = manager->notifications;
    const auto existing = manager->FindFirst(data->id);
    if (existing == list.end()) {
        list.push_back(*data);
        return;
    }
    const TimeSpan span = overwriteExistingIfTimeSpanExceeds;
    const TimeSpan distance = data->dateTime - existing->dateTime;
    const bool keepFirst = span == TimeSpan::Max() || span == TimeSpan::Min() ||
                           (span > TimeSpan::Zero() && distance > span) || (span < TimeSpan::Zero() && distance < span);
    if (keepFirst)
        return;
    // Ids are kept unique, so the new entry takes the old one's place.
    list.erase(existing);
    // It goes to the end of the list, which matters only among entries of equal time.
    list.push_back(*data);
}

void NotificationManager::SetAfterLastNotification(std::string id, std::string title, std::string text,
                                                   TimeSpan timeSpan, std::string clickValue) {
    // The time is still open here; `PlaceAfterLast` sets it once the event is over.
    if (NotificationManager* manager = Gathering())
        manager->notifications.emplace_back(std::move(id), std::move(title), std::move(text), timeSpan,
                                            std::move(clickValue));
}

void NotificationManager::ClearNotification(const std::string& id) {
    NotificationManager* manager = Gathering();
    if (!manager)
        return;
    // Finds only what this gathering has collected so far; a later call can hand the same id in
    // again.
    if (const auto found = manager->FindFirst(id); found != manager->notifications.end())
        manager->notifications.erase(found);
}

} // namespace vetora
