#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "platform/notifications/NotificationData.h"

#include <string>
#include <vector>

namespace vetora {

/// Schedules the game's local notifications, but only while the game is away: when it pauses or quits it gathers them
/// afresh through `onSetNotifications`, and when it comes back it cancels them all.
class NotificationManager final : public Component {
public:
    static inline Ref<NotificationManager> instance;
    /// Raised to gather; its listeners hand in entries with the operations below.
    static inline Event<> onSetNotifications;
    /// Nothing raises this yet: a click on a notification only opens the game.
    static inline Event<const std::string&> onNotificationClicked;

    static constexpr const char* smallIcon = "icon_small";
    static constexpr const char* largeIcon = "icon_large";

    std::vector<NotificationData> notifications;
    bool initialized = false;
    std::string channelID = "vetora_default";
    /// Names the channel in the device's settings.
    std::string androidChannelLocaID = "LOGO";

    VETORA_FIELDS(Component, channelID, androidChannelLocaID)

public:
    // These hand in entries, and work only while `onSetNotifications` is being raised.

    static void SetNotification(std::string id, std::string title, std::string text, DateTime dateTime,
                                std::string clickValue, TimeSpan overwriteExistingIfTimeSpanExceeds);
    /// An entry whose id was handed in already replaces it if `overwriteExistingIfTimeSpanExceeds` is zero. Any other
    /// span keeps the first, unless the new one lies further from it than the span in the span's direction; the
    /// largest and smallest spans always keep the first.
    static void SetNotification(const NotificationData* data, TimeSpan overwriteExistingIfTimeSpanExceeds);
    /// The reminder that fires `timeSpan` after the last regular entry.
    static void SetAfterLastNotification(std::string id, std::string title, std::string text, TimeSpan timeSpan,
                                         std::string clickValue);
    static void ClearNotification(const std::string& id);

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { GatherAndSchedule(); }

    /// None unless a gathering is under way.
    static NotificationManager* Gathering();
    void GatherAndSchedule();
    void PlaceAfterLast(DateTime now);
    std::vector<NotificationData>::iterator FindFirst(const std::string& id);

    /// Between the start and the end of a gathering.
    bool gathering = false;
};

} // namespace vetora
