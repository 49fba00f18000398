#pragma once

#include "engine/base/DateTime.h"

#include <string>

namespace vetora {

/// One local notification that the game hands in when it goes to the background.
class NotificationData {
public:
    /// A regular entry, which fires at `dateTime`.
    NotificationData(std::string id, std::string title, std::string text, DateTime dateTime, std::string clickValue);
    /// The entry that fires `timeSpan` after the last regular one.
    NotificationData(std::string id, std::string title, std::string text, TimeSpan timeSpan, std::string clickValue);

    /// Regular entries by time, the after-last ones behind them all.
    static int Compare(const NotificationData& a, const NotificationData& b);

    /// Identifies an entry while they are gathered; the device never sees it.
    std::string id;
    std::string title;
    std::string text;
    /// Kept for a click on the notification, which nothing handles yet.
    std::string clickValue;
    TimeSpan timeSpan;
    /// Local time. `Min()` for an after-last entry until it is placed.
    DateTime dateTime;
    bool afterLast = false;
};

} // namespace vetora
