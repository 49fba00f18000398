#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Service.h"

#include <string>

namespace vetora::device {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    /// Local time.
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

/// Messages that the device shows at a set time, while the game is not running.
class Notifications : public Service<Notifications> {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    /// Also those of earlier runs.
    virtual void CancelAll() = 0;
};

} // namespace vetora::device
