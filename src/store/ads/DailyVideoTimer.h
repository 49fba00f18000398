#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace vetora {

/// The store's free video of the day: one a calendar day, the next from local midnight on. It also remembers the day
/// whose offer the store has shown, so that a new day's video can be marked as new.
class DailyVideoTimer final : public Component {
public:
    static constexpr std::string_view keyLastDailyVideo = "lastDailyVideo";
    static constexpr std::string_view keyLastStoreID = "lastDailyVideoStoreEntry";

    static inline Ref<DailyVideoTimer> instance;
    /// Whether today's video is to be had, and whether today's offer is one the store has not shown yet.
    static inline Event<bool, bool> OnDailyVideoAvailibilityChanged;

    /// Records that today's video was watched.
    void OnDailyVideoDone();
    /// Records the day whose offer the store has shown.
    void OnStoreEntryShown(const std::string& id);

    /// Today as "year_month_day", without leading zeros.
    std::string currentID() const;
    /// Today's offer has not been shown by the store yet.
    bool newPeriod() const { return currentID() != lastStoreShownID; }
    /// Until `end`, and zero once it has passed.
    TimeSpan timeLeft() const;
    /// Today's video may still be watched, by the rule of the days alone.
    bool IsAvailableByDate() const;

    /// When the last daily video paid out; the earliest date when none did.
    DateTime lastDailyVideo;
    /// The next local midnight.
    DateTime end;
    bool dailyVideoActive = false;
    float timerDelay = 0;
    std::string lastStoreShownID = "0";

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    void OnAvailabilityChanged(bool available, bool isNewPeriod);
    static DateTime NextMidnight();
};

} // namespace vetora
