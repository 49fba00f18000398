/*
 * Checks when the daily video can be watched, on a clock that the tests move. A start decides from
 * the stored date of the last video; after that, passing frames, a watched video or a shown store
 * entry change the state. Each announcement is noted in heard as the availability and whether the
 * period is new. Clock and frames have to advance together, as in Pass, because the timer notices
 * midnight while frames run.
 */
#include "store/ads/DailyVideoTimer.h"

#include "app/Components.h"
#include "device/Preferences.h"
#include "device/VirtualClock.h"
#include "engine/scene/Object.h"
#include "support/SceneTest.h"

#include <fmt/format.h>

namespace vetora {
namespace {

using testing::ElementsAre;

/// A timer on a clock that the test moves, with what it stored and what it announced.
class DailyVideoTimerTest : public SceneTest {
protected:
    DailyVideoTimerTest() {
        RegisterAllComponents(registry);
        // Joined before a timer is built, since a start already announces its state.
        DailyVideoTimer::OnDailyVideoAvailibilityChanged.Join(&listener, [this](bool available, bool newPeriod) {
            heard.push_back(fmt::format("{} {}", available ? "available" : "used", newPeriod ? "new" : "known"));
        });
    }

    DailyVideoTimer& Start() {
        timer = &Build("object video\n  DailyVideoTimer").Require<DailyVideoTimer>();
        return *timer;
    }

    // The timer keeps the date in its binary form as decimal text, and the tests write and expect
    // the same.
    static std::string Stored(DateTime date) { return std::to_string(date.ToBinary()); }

    /// Lets that much time pass on the clock, a frame at a time.
    void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += frameTime) {
            // The clock moves before the step, so the frame sees the new time.
            clock.Advance(TimeSpan::FromSeconds(frameTime));
            Step();
        }
    }

    // Half a minute before midnight, so a short Pass reaches the next day.
    device::VirtualClock clock{DateTime(2026, 5, 4, 23, 59, 30)};
    device::Preferences preferences;
    Trackable listener;
    std::vector<std::string> heard;
    DailyVideoTimer* timer = nullptr;
};

struct StartCase {
    std::string name;
    std::optional<std::string> stored;
    DateTime now;
    bool available;
};

TEST_F(DailyVideoTimerTest, AtStartTheDaysDecideAndADateThatDoesNotReadCountsAsNone) {
    const DateTime today(2026, 5, 4, 12);
    // The calendar day decides, not the hours between: 23:00 on 31 December to 8:00 is nine hours
    // and gives a new video, while one second past midnight to noon does not. A stored date in the
    // future counts as used. The negative and the very large value are numbers, yet count as no
    // date.
    const std::vector<StartCase> cases{
        {"first run", std::nullopt, today, true},
        {"unreadable", "yesterday", today, true},
        {"negative", "-5", today, true},
        {"far too large", "9223372036854775807", today, true},
        {"yesterday", Stored(today.AddDays(-1)), today, true},
        {"this morning", Stored(DateTime(2026, 5, 4, 0, 0, 1)), today, false},
        {"new year's eve", Stored(DateTime(2025, 12, 31, 23)), DateTime(2026, 1, 1, 8), true},
        {"clock set back", Stored(today.AddDays(1)), today, false},
    };
    for (const StartCase& test : cases) {
        SCOPED_TRACE(test.name);
        // This also removes the id of the last shown store entry, so each case announces a new
        // period.
        preferences.DeleteAll();
        if (test.stored)
            preferences.SetString("lastDailyVideo", *test.stored);
        clock.Set(test.now);
        heard.clear();
        Start();
        EXPECT_EQ(timer->dailyVideoActive, test.available);
        EXPECT_THAT(heard, ElementsAre(test.available ? "available new" : "used new"));
        EXPECT_EQ(timer->end, test.now.Midnight().AddDays(1));
        world.ClearScene();
    }
}

TEST_F(DailyVideoTimerTest, AVideoWatchedJustBeforeMidnightComesBackAtMidnightAsANewDay) {
    // Equal to the id of the current day, which has no leading zeros, so the period starts as
    // known.
    preferences.SetString("lastDailyVideoStoreEntry", "2026_5_4");
    Start();
    EXPECT_THAT(heard, ElementsAre("available known"));
    EXPECT_EQ(timer->currentID(), "2026_5_4");

    timer->OnDailyVideoDone();
    EXPECT_FALSE(timer->dailyVideoActive);
    EXPECT_EQ(preferences.GetString("lastDailyVideo"), Stored(DateTime(2026, 5, 4, 23, 59, 30)));
    EXPECT_EQ(timer->timeLeft(), TimeSpan::FromSeconds(30));

    // This ends at 23:59:59, still on the old day; the next two seconds lead to 00:00:01.
    Pass(29);
    EXPECT_FALSE(timer->dailyVideoActive);
    Pass(2);
    EXPECT_TRUE(timer->dailyVideoActive) << "seen within a second of midnight";
    EXPECT_EQ(heard.back(), "available new");
    EXPECT_EQ(timer->currentID(), "2026_5_5");
    EXPECT_EQ(timer->end, DateTime(2026, 5, 6));
}

TEST_F(DailyVideoTimerTest, AVideoWatchedAfterTheGameRanPastMidnightStaysUsedUntilTheNextOne) {
    Start();
    Pass(60);
    ASSERT_TRUE(timer->dailyVideoActive);
    // An unused video leaves the end where it was, even after midnight.
    EXPECT_EQ(timer->end, DateTime(2026, 5, 5)) << "the start's midnight, long past now";

    // It is now 00:00:30 and the end is already past. Watching has to move it to the next
    // midnight, or the frames that follow would take the day for over and offer the video again.
    timer->OnDailyVideoDone();
    Pass(3);
    EXPECT_FALSE(timer->dailyVideoActive);
    EXPECT_EQ(timer->end, DateTime(2026, 5, 6));
    EXPECT_EQ(heard.back(), "used new");
}

TEST_F(DailyVideoTimerTest, TheStoreShowingTodaysOfferEndsItsNewness) {
    Start();
    ASSERT_TRUE(timer->newPeriod());
    timer->OnStoreEntryShown(timer->currentID());
    EXPECT_FALSE(timer->newPeriod());
    EXPECT_EQ(preferences.GetString("lastDailyVideoStoreEntry"), "2026_5_4");
    // Announced again although the availability is the same, because the newness has changed.
    EXPECT_EQ(heard.back(), "available known");
    world.ClearScene();

    Start();
    EXPECT_EQ(timer->lastStoreShownID, "2026_5_4") << "kept for the next start";
}

} // namespace
} // namespace vetora
