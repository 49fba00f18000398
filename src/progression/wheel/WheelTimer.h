#pragma once

#include "core/session/IGlobal.h"
#include "platform/notifications/NotificationData.h"
#include "progression/wheel/WheelTimerSaveData.h"

#include <optional>
#include <string>

namespace vetora {

/// Offers a free spin of the wheel of fortune by showing its event button: at once in a new game, and afterwards
/// `secondsSleep` after each collected reward. Its record is kept in the save document.
class WheelTimer final : public IGlobal {
public:
    static inline Ref<WheelTimer> instance;

    int secondsSleep = 3600;
    /// After the free time, when the reminder comes.
    int minutesNotificationDelay = 60;

    VETORA_FIELDS(IGlobal, secondsSleep, minutesNotificationDelay)

public:
    std::optional<WheelTimerSaveData> savedata;
    /// Seconds to the next look at the clock; none is due while it is not positive.
    float nextCheck = 0.001F;
    /// Kept for the scene's sake; nothing reads it.
    bool loopActive = false;

    void Init() override {}
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override;

    void OnStarted(bool retry);
    void OnCollected();
    /// None while a free spin is waiting, or without a record.
    std::optional<NotificationData> GetNotificationData(const std::string& id) const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFrame() override;
};

} // namespace vetora
