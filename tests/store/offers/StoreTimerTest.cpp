/*
 * Checks which store offers run at a given time after the first start, counted in seconds. `Start`
 * builds a scene with two timelines whose intervals are given in hours, `At` moves the virtual
 * clock and runs a frame, and the timer is then asked by id. The first start lives in the
 * preferences, which outlast a cleared scene, so the later tests can start the timer again on a
 * kept or damaged value.
 */
#include "store/offers/StoreTimer.h"

#include "app/Components.h"
#include "device/Preferences.h"
#include "device/VirtualClock.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

#include <fmt/format.h>

namespace vetora::Store {
namespace {

constexpr int hour = 3600;

/// One timeline with the standard id S and two intervals A and B; a second that also names A, and one with C.
class StoreTimerTest : public SceneTest {
protected:
    StoreTimerTest() { RegisterStoreComponents(registry); }

    // A second call needs `world.ClearScene()` first, as the tests do. The time since the first
    // start is already set when this returns, without a frame.
    StoreTimer& Start() {
        Build(R"(
            object offers
              StoreTimer
                timelines
                  - first idStd=S phaseNameStd=P
                    intervals
                      - A 0 48
                      - B 72 96
                  - second idStd=T
                    intervals
                      - A 0 200
                      - C 10 20)");
        return *StoreTimer::instance;
    }

    /// The clock that many hours after the first start.
    void At(double hours) {
        clock.Set(firstStart + TimeSpan::FromHours(hours));
        Step();
    }

    // This has to stay above `clock`, which is initialized from it.
    const DateTime firstStart{2026, 3, 1, 8, 30};
    device::VirtualClock clock{firstStart};
    device::Preferences preferences;
};

TEST_F(StoreTimerTest, IntervalsSwitchTheStandardIdOffWhileTheyRun) {
    const StoreTimer& timer = Start();
    struct Row {
        double hours;
        std::string id;
        int left, phaseIsId, nextStart, nextEnd;
    };
    // phaseIsId: 1 the id's own name, 2 the standard phase name, 0 empty.
    const std::vector<Row> table{{10, "A", 38 * hour, 1, -1, 38 * hour},
                                 {10, "S", 0, 0, -1, -1},
                                 {10, "B", 0, 0, 62 * hour, 86 * hour},
                                 {48, "A", 0, 0, -1, -1},
                                 {48, "S", -1, 2, -1, -1},
                                 {50, "B", 0, 0, 22 * hour, 46 * hour},
                                 {100, "A", 0, 0, -1, -1},
                                 {100, "B", 0, 0, -1, -1},
                                 {100, "S", -1, 2, -1, -1},
                                 {15, "C", 0, 0, -1, 5 * hour},
                                 {-5, "A", 0, 0, 5 * hour, 53 * hour}};
    for (const Row& row : table) {
        At(row.hours);
        SCOPED_TRACE(fmt::format("{} at {} h", row.id, row.hours));
        EXPECT_EQ(timer.GetTimeLeft(row.id), row.left);
        EXPECT_EQ(timer.GetActivationPhaseName(row.id), row.phaseIsId == 1 ? row.id : row.phaseIsId == 2 ? "P" : "");
        EXPECT_EQ(timer.GetNextDeactivationEnd(row.id), row.nextEnd);
        EXPECT_EQ(timer.GetNextActivation(row.id), row.nextStart);
    }
    // Before the first start no interval holds, and the standard id is not limited.
    EXPECT_EQ(timer.GetNextActivation("B"), 77 * hour);
    EXPECT_EQ(timer.GetTimeLeft("S"), -1);
    EXPECT_EQ(StoreTimer::timeSinceAppInstalled, -5 * hour);
}

TEST_F(StoreTimerTest, NeverIsATimerIdThatNeverRunsAndStrangersAreNotLimited) {
    const StoreTimer& timer = Start();
    // An unknown id such as Z gets -1, so an offer with a mistyped timer id runs without limit,
    // while `never` is a known id that gets 0.
    At(1);
    EXPECT_TRUE(timer.IsTimerId("never"));
    EXPECT_EQ(timer.GetTimeLeft("never"), 0);
    EXPECT_EQ(timer.GetActivationPhaseName("never"), "");
    EXPECT_TRUE(timer.IsTimerId("T"));
    EXPECT_FALSE(timer.IsTimerId("Z"));
    EXPECT_EQ(timer.GetTimeLeft("Z"), -1);
    EXPECT_EQ(timer.GetActivationPhaseName("Z"), "");
    EXPECT_EQ(timer.GetNextActivation("Z"), -1);
    // C is the second timeline's: while its A runs there, C is off.
    At(15);
    EXPECT_EQ(timer.GetTimeLeft("C"), 0);
    EXPECT_EQ(timer.GetTimeLeft("T"), 0);
}

TEST_F(StoreTimerTest, TheFirstStartIsKeptAcrossStartsAndOneThatCannotBeReadStartsNow) {
    Start();
    EXPECT_EQ(preferences.GetString("FirstStart2"), "2026-03-01 08:30:00");
    world.ClearScene();
    clock.Set(firstStart + TimeSpan::FromHours(30));
    const StoreTimer& again = Start();
    EXPECT_EQ(StoreTimer::timeSinceAppInstalled, 30 * hour);
    // A ends 48 hours after the first start, and 30 have passed.
    EXPECT_EQ(again.GetTimeLeft("A"), 18 * hour);

    // A damaged first start would otherwise leave every offer without a calendar.
    for (const std::string damaged : {"yesterday", "2026-13-01 08:30:00", "2026-03-01T08:30:00"}) {
        // The clock stays at 30 hours throughout the loop, so the new first start is 14:30 on the
        // next day. It replaces the damaged text, and A has its full 48 hours again.
        world.ClearScene();
        preferences.SetString("FirstStart2", damaged);
        LogCapture log;
        const StoreTimer& fresh = Start();
        EXPECT_EQ(StoreTimer::timeSinceAppInstalled, 0) << damaged;
        EXPECT_EQ(fresh.FirstStart(), firstStart + TimeSpan::FromHours(30));
        EXPECT_EQ(preferences.GetString("FirstStart2"), "2026-03-02 14:30:00");
        EXPECT_EQ(fresh.GetTimeLeft("A"), 48 * hour);
        EXPECT_EQ(log.warnings.size(), 1U);
    }
}

TEST_F(StoreTimerTest, WithoutTimelinesOnlyNeverIsKnown) {
    Build("object offers\n  StoreTimer");
    const StoreTimer& timer = *StoreTimer::instance;
    Step();
    // With no timeline to name it, A is an unknown id and so not limited.
    EXPECT_EQ(timer.GetTimeLeft("A"), -1);
    EXPECT_EQ(timer.GetNextDeactivationEnd("A"), -1);
    EXPECT_EQ(timer.GetTimeLeft("never"), 0);
}

} // namespace
} // namespace vetora::Store
