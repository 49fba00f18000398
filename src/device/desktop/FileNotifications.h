/*
 * Turns notification calls into journal entries. RegisterChannel must come before Schedule for an
 * entry to carry the channel's name, since Schedule looks it up by id.
 */
#pragma once

#include "device/Notifications.h"
#include "device/desktop/Journal.h"

#include <map>

namespace vetora::device {

/// Lists what is scheduled in a file. Nothing is ever shown.
class FileNotifications final : public Notifications {
public:
    explicit FileNotifications(std::string path) : journal(std::move(path)) {}

    void RegisterChannel(const NotificationChannel& channel) override { channelNames[channel.id] = channel.name; }
    // An unregistered channel id is written with an empty name, and the lookup adds it to the map.
    void Schedule(const Notification& notification) override {
        journal.Append({{"time", notification.fireTime.Format("yyyy-MM-dd HH:mm:ss")},
                        {"channel", channelNames[notification.channel]},
                        {"title", notification.title},
                        {"text", notification.text}});
    }
    // The registered channel names stay.
    void CancelAll() override { journal.Clear(); }

private:
    Journal journal;
    std::map<std::string, std::string> channelNames;
};

} // namespace vetora::device
