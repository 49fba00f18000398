/*
 * Stands in for the device's notification service by appending what is scheduled to a public list,
 * which a test can read until `CancelAll` empties it.
 */
#pragma once

#include "device/Notifications.h"

#include <vector>

namespace vetora {

/// Keeps what is scheduled.
class ScheduledNotifications final : public device::Notifications {
public:
    void RegisterChannel(const device::NotificationChannel& /*channel*/) override {}
    void Schedule(const device::Notification& notification) override { scheduled.push_back(notification); }
    void CancelAll() override { scheduled.clear(); }

    std::vector<device::Notification> scheduled;
};

} // namespace vetora
