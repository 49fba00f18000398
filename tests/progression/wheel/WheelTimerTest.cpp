/*
 * Checks when the wheel timer puts the wheel's button on the event bar, and what it saves, reports
 * and announces. No wheel is built: the tests raise the wheel's static signals themselves, a start
 * followed by a collect. Two kinds of time are involved. Run passes frames, which drive the
 * timer's repeated check about every three seconds, while the virtual clock decides whether the
 * next free spin is due. A test therefore advances the clock and then runs past a check before it
 * looks at the button.
 */
#include "progression/wheel/WheelTimer.h"

#include "app/Components.h"
#include "core/time/Timer.h"
#include "device/VirtualClock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "progression/events/EventButtons.h"
#include "progression/wheel/WheelOfFortune.h"
#include "support/AnalyticsCapture.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

#include <algorithm>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The game's wheel timer beside an event bar with the wheel's button, on a clock that stands at a spring morning.
class WheelTimerTest : public SceneTest {
protected:
    // Whether game time stands is a static setting. It is released here for the timer to offer the
    // button, and the destructor stops it again.
    WheelTimerTest() : SceneTest(true) {
        RegisterAllComponents(registry);
        Timer::SetTimeStopped(false);
        Asset<Template>("loca/services")->Instantiate();
        bar = Build(R"(
            object hud
              Canvas
              object Bar
                EventButtons newButtonDelay=0
                object Wheel
                  EventButton wheelOfFortune)")
                  .Find("Bar")
                  ->Get<EventButtons>();
        timer = Build("object globals\n  instance wheel/timer Timer").Find("Timer")->Get<WheelTimer>();
        Step();
    }

    ~WheelTimerTest() override { Timer::SetTimeStopped(true); }

    /// Shown or on its way in; one that leaves is gone after its frame.
    bool ButtonShown() const {
        // A button that was asked for may still wait among the pending ones, so both lists are
        // searched.
        const auto isWheel = [](const EventButtonInfo& entry) { return entry.type == EventButtonType::wheelOfFortune; };
        return std::ranges::any_of(bar->activeButtons, isWheel) || std::ranges::any_of(bar->pending, isWheel);
    }

    device::VirtualClock clock{DateTime(2026, 4, 20, 9)};
    EventButtons* bar = nullptr;
    WheelTimer* timer = nullptr;
};

TEST_F(WheelTimerTest, ANewGameOffersAFreeSpinAfterAFewSecondsAndTheNextAnHourAfterTheWin) {
    timer->SetSaveData("", 0);
    EXPECT_EQ(WheelTimer::instance, timer);
    // The first check comes after three seconds, so 2.9 is too early and 3.1 enough.
    Run(2.9F);
    EXPECT_FALSE(ButtonShown());
    Run(0.2F);
    EXPECT_TRUE(ButtonShown());
    EXPECT_LE(timer->nextCheck, 0) << "no more looks at the clock until a win is collected";

    // The spin is collected at nine, which sets the next free one to ten and takes the button
    // away.
    WheelOfFortune::OnStarted.Raise(false);
    WheelOfFortune::OnCollected.Raise();
    Step();
    EXPECT_FALSE(ButtonShown());
    ASSERT_TRUE(timer->savedata);
    EXPECT_EQ(timer->savedata->timeNext, DateTime(2026, 4, 20, 10));
    Run(10);
    EXPECT_FALSE(ButtonShown());
    // At 9:59 a check finds nothing due. One more minute makes it ten exactly, which already
    // counts as due. Each run of 3.1 seconds is long enough to contain a check.
    clock.Advance(TimeSpan::FromMinutes(59));
    Run(3.1F);
    EXPECT_FALSE(ButtonShown());
    clock.Advance(TimeSpan::FromMinutes(1));
    Run(3.1F);
    EXPECT_TRUE(ButtonShown()) << "within the same run";
}

// A check that falls while game time stands must not be the last one, or the button would stay
// away after time goes on. The positive nextCheck shows that another is pending.
TEST_F(WheelTimerTest, WhileGameTimeStandsTheButtonWaitsAndTheCheckRepeats) {
    Timer::SetTimeStopped(true);
    timer->SetSaveData("", 0);
    Run(10);
    EXPECT_FALSE(ButtonShown());
    EXPECT_GT(timer->nextCheck, 0);
    Timer::SetTimeStopped(false);
    Run(3.1F);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(WheelTimerTest, TheRecordCountsSpinsAndSurvivesARestartAndAnUnreadableOneStartsAnew) {
    timer->SetSaveData("", 0);
    WheelOfFortune::OnStarted.Raise(false);
    WheelOfFortune::OnCollected.Raise();
    WheelOfFortune::OnStarted.Raise(true);
    WheelOfFortune::OnCollected.Raise();
    const std::string saved = timer->GetSaveData();
    // A retry counts both as a start and as a repetition, so one free spin and one retry give 2
    // and 1.
    EXPECT_THAT(saved, HasSubstr("<numStarted>2</numStarted>"));
    EXPECT_THAT(saved, HasSubstr("<numRepetitions>1</numRepetitions>"));

    Run(4);
    timer->SetSaveData("", 0);
    Run(3.1F);
    EXPECT_TRUE(ButtonShown()) << "an empty record is a new game";
    // The loaded record says ten and the clock still stands at nine, so the button that the empty
    // record brought must go and stay away.
    timer->SetSaveData(saved, 0);
    Step();
    EXPECT_FALSE(ButtonShown()) << "a load hides the button until its check";
    Run(3.1F);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(timer->savedata->timeNext, DateTime(2026, 4, 20, 10));
    EXPECT_EQ(timer->savedata->numStarted, 2);

    const LogCapture log;
    // The text breaks off and its date cannot be read. The failure ends as a warning, and the
    // timer goes on with a new record, whose count is 0 and whose spin is free.
    timer->SetSaveData("<WheelTimerSaveData><timeNext>soon", 0);
    ASSERT_EQ(log.warnings.size(), 1U);
    EXPECT_THAT(log.warnings.front(), StartsWith("WheelTimer.SetSaveData(): exception: "));
    Run(3.1F);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(timer->savedata->numStarted, 0);
}

// The free spin reports two events, first turnWheel and then turnWheelFree. The retry adds a
// single turnWheel.
TEST_F(WheelTimerTest, EverySpinCountsAsATurnAndOnlyOneWithoutAVideoAsAFreeOne) {
    timer->SetSaveData("", 0);
    const AnalyticsCapture analytics;
    WheelOfFortune::OnStarted.Raise(false);
    WheelOfFortune::OnStarted.Raise(true);
    std::vector<std::string> reported;
    for (const AnalyticsCapture::Sent& sent : analytics.sent)
        reported.push_back(sent.name);
    EXPECT_THAT(reported, ElementsAre("turnWheel", "turnWheelFree", "turnWheel"));
}

// Three cases give no reminder: no record, a spin that is free already, and a next spin whose time
// has come.
TEST_F(WheelTimerTest, AReminderComesOnlyWhileTheNextFreeSpinLiesAhead) {
    EXPECT_FALSE(timer->GetNotificationData("wheel")) << "no record";
    timer->SetSaveData("", 0);
    EXPECT_FALSE(timer->GetNotificationData("wheel")) << "a spin is free now";
    WheelOfFortune::OnCollected.Raise();
    const std::optional<NotificationData> reminder = timer->GetNotificationData("wheel");
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->id, "wheel");
    EXPECT_EQ(reminder->title, "The lucky wheel is ready!");
    EXPECT_EQ(reminder->clickValue, "wheel");
    // Collected at nine, the spin is free at ten and the reminder is set for eleven.
    EXPECT_EQ(reminder->dateTime, DateTime(2026, 4, 20, 11)) << "an hour after the spin is free";
    // At ten the spin is free, so there is no reminder any more, although eleven still lies ahead.
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_FALSE(timer->GetNotificationData("wheel"));
}

} // namespace
} // namespace vetora
