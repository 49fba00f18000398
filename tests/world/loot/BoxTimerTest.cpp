/*
 * Takes the gift box through its cycle: ready, tapped, opened and paid, then closed under a
 * countdown until it is ready again or a video skips the wait. The state lives in the timer's
 * savedata, mainly the next opening time, the number of openings and whether the last one was a
 * video skip. Time comes from a virtual clock that the tests move by hand, while frames are
 * stepped separately for the animations. Rewards are checked through the flying objects, and the
 * reasons for a refused tap through the analytics events.
 */
#include "world/loot/BoxTimer.h"

#include "core/time/Timer.h"
#include "device/Connectivity.h"
#include "device/Notifications.h"
#include "device/VirtualClock.h"
#include "engine/scene/Object.h"
#include "platform/services/Date.h"
#include "platform/services/OnlineTester.h"
#include "support/AnalyticsCapture.h"
#include "support/FakeVideos.h"
#include "support/ScheduledNotifications.h"
#include "world/loot/LootScene.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The gift box of the game's clinic, with its videos, on a clock that stands at a spring morning.
class BoxTimerTest : public LootScene {
protected:
    // The clock, the connection and the videos are members, so they exist before this body builds
    // the objects that use them. BoxTimer::instance is read after the garden is built, because the
    // timer comes with it.
    BoxTimerTest() {
        Timer::SetTimeStopped(false);
        Build("object online\n  OnlineTester");
        Build("object services\n  instance store/ads Ads");
        loot = &Build("object garden\n  instance clinic/loot Loot");
        timer = BoxTimer::instance.Get();
        Step();
        videos.OnInitialized.Raise();
        videos.ready = true;
        // Empty save data stands for a new game and gives the box its first record.
        timer->SetSaveData("", 0);
        Step();
    }

    // Puts back the static state that the constructor changed, so that other tests start with time
    // stopped.
    ~BoxTimerTest() override {
        OnlineTester::Reset();
        Timer::SetTimeStopped(true);
    }

    Object& Part(std::string_view path) const { return *timer->GetObject().Find(path); }
    bool Shown(std::string_view path) const { return Part(path).IsActive(); }
    std::string Countdown() const { return timer->textTimerBox->GetText(); }

    /// Taps the box `taps` times a frame apart, then lets its opening play out.
    void TapAndOpen(int taps) {
        // The taps come one frame apart, faster than the opening, so the later ones hit a box that
        // is still busy. The 240 frames afterwards let the opening finish and the sign appear.
        for (int tap = 0; tap < taps; ++tap) {
            Part("GiftBox").Require<TimerBox>().OnClick();
            StepAndWatch(1);
        }
        StepAndWatch(240);
    }

    std::vector<std::string> MoleStates() const {
        std::vector<std::string> states;
        // Keeps the OnClickMole events and of each the value of its first parameter, in the order
        // sent.
        for (const AnalyticsCapture::Sent& sent : analytics.sent)
            if (sent.name == "OnClickMole")
                states.push_back(sent.parameters.front().second);
        return states;
    }

    device::VirtualClock clock{DateTime(2026, 4, 20, 9)};
    device::Connectivity connectivity;
    AnalyticsCapture analytics;
    FakeVideos videos;
    // Numbers put into ints are handed out as the next draws, so a test can fix the content and
    // the amount.
    LoadedDice<LootChance> dice;
    Object* loot = nullptr;
    BoxTimer* timer = nullptr;
};

TEST_F(BoxTimerTest, ANewGamesBoxIsReadyAndPaysOnceHoweverFastItIsTapped) {
    EXPECT_TRUE(BoxTimer::IsReady());
    EXPECT_TRUE(Shown("GiftBox/Ready"));
    EXPECT_FALSE(Shown("GiftBox/Sign"));
    // The 0 picks the first content, and the 10 is added to its least number of coins.
    dice.ints = {0, 10};
    TapAndOpen(5);
    EXPECT_EQ(Paid(FlyingObjectType::coin), 40) << "one content, not five";
    EXPECT_THAT(MoleStates(), ElementsAre("open"));
    ASSERT_TRUE(timer->savedata);
    EXPECT_EQ(timer->savedata->numOpened, 1);
    // Opened at 9 with a wait of four hours. The clock does not move with the frames, so the
    // countdown shows the full 04:00:00.
    EXPECT_EQ(timer->savedata->timeNext, DateTime(2026, 4, 20, 13));
    EXPECT_FALSE(BoxTimer::IsReady());
    EXPECT_TRUE(Shown("GiftBox/Sign"));
    EXPECT_FALSE(Shown("GiftBox/Ready"));
    EXPECT_EQ(Countdown(), "04:00:00");
    EXPECT_FALSE(timer->opening) << "taps count again once the box has closed";
}

TEST_F(BoxTimerTest, TheCountdownSurvivesARestartAndTheBoxIsReadyWhenItEnds) {
    TapAndOpen(1);
    const std::string saved = timer->GetSaveData();
    EXPECT_THAT(saved, HasSubstr("<numOpened>1</numOpened>"));

    // Loading a new game in between proves that the countdown comes back from the saved text and
    // not from what the timer still held.
    timer->SetSaveData("", 0);
    EXPECT_TRUE(BoxTimer::IsReady());
    // From 9:00 to 10:30, which leaves 2:30 until the box is ready at 13:00.
    clock.Advance(TimeSpan::FromMinutes(90));
    timer->SetSaveData(saved, 0);
    Step();
    EXPECT_TRUE(timer->closed);
    EXPECT_EQ(Countdown(), "02:30:00");

    // The hours leave out whole days.
    timer->savedata->timeNext = Date::Now().AddHours(26).AddMinutes(5);
    Step();
    EXPECT_EQ(Countdown(), "02:05:00");

    clock.Advance(TimeSpan::FromHours(27));
    Step(2);
    EXPECT_TRUE(BoxTimer::IsReady());
    EXPECT_FALSE(timer->closed);
    EXPECT_TRUE(Shown("GiftBox/Ready"));
}

TEST_F(BoxTimerTest, AVideoSkipsTheWaitButNotTwiceInARow) {
    TapAndOpen(1);
    EXPECT_TRUE(Shown("GiftBox/Sign/Video"));
    timer->OnClick();
    EXPECT_THAT(MoleStates(), ElementsAre("open")) << "the request is no mole state";

    // The popup's answer is passed in directly, and yes starts the video.
    EXPECT_EQ(timer->OnRequest(PopupRetval::yes), ClosePopupRetval::instant);
    ASSERT_EQ(videos.shows.size(), 1U);
    // A video that is closed early pays nothing and leaves the box shut, but does not use up the
    // skip.
    videos.CloseEarly(videos.shows.back());
    Step();
    EXPECT_FALSE(timer->videoActive) << "a failed video may be tried again";
    EXPECT_FALSE(timer->opening);

    const int coinsBefore = Paid(FlyingObjectType::coin);
    timer->OnRequest(PopupRetval::yes);
    videos.WatchToTheEnd(videos.shows.back());
    Step();
    // Marks that this opening came from a video. While it is set, the sign shows Wait instead of
    // Video and a tap is refused.
    EXPECT_TRUE(timer->savedata->doubled);
    StepAndWatch(240);
    // The draws are not fixed here, so the test asks for more coins and not for an exact sum.
    EXPECT_GT(Paid(FlyingObjectType::coin), coinsBefore);
    EXPECT_EQ(timer->savedata->numOpened, 2);
    EXPECT_TRUE(Shown("GiftBox/Sign/Wait"));
    EXPECT_FALSE(Shown("GiftBox/Sign/Video"));

    timer->OnClick();
    EXPECT_THAT(MoleStates(), ElementsAre("open", "TIMER_NOT_SKIPABLE"));
    ASSERT_EQ(videos.shows.size(), 2U) << "no third video";

    // Five hours outlast the four of the wait, so the next tap is a normal opening, which clears
    // the mark.
    clock.Advance(TimeSpan::FromHours(5));
    Step(2);
    TapAndOpen(1);
    EXPECT_FALSE(timer->savedata->doubled) << "a normal opening offers the skip again";
    EXPECT_TRUE(Shown("GiftBox/Sign/Video"));

    std::vector<std::string> answers;
    for (const AnalyticsCapture::Sent& sent : analytics.sent)
        if (sent.name == "MoleVideoRequest" || sent.name == "MoleVideoDone")
            answers.push_back(sent.name + " " + sent.parameters.front().second);
    EXPECT_THAT(answers, ElementsAre("MoleVideoRequest yes", "MoleVideoDone False", "MoleVideoRequest yes",
                                     "MoleVideoDone True"));
}

TEST_F(BoxTimerTest, WithoutAVideoATapSaysWhy) {
    TapAndOpen(1);
    videos.ready = false;
    timer->OnClick();
    // The videos are still not ready, so OFFLINE shows that the missing connection is named ahead
    // of the missing video.
    OnlineTester::Reset();
    timer->OnClick();
    EXPECT_THAT(MoleStates(), ElementsAre("open", "NO_VIDEO_AVAILABLE", "OFFLINE"));
    EXPECT_EQ(timer->OnRequest(PopupRetval::no), ClosePopupRetval::std_);
    EXPECT_TRUE(videos.shows.empty());
}

TEST_F(BoxTimerTest, ContentSetsAreDrawnByTheirBonusAndTheirRangesLeaveOutTheMaximum) {
    // A set weighs one plus its bonus: often weighs 3 and rare 1. Draws 0 to 2 therefore pick
    // often, and 3 picks rare.
    timer->contents = {BoxContent{.editorID = "often", .randomBonus = 2, .coinsMin = 10, .coinsMax = 20},
                       BoxContent{.editorID = "rare", .diamondsMin = 3, .diamondsMax = 3}};
    struct Case {
        std::deque<int> draws;
        int coins;
        int diamonds;
    };
    // With 2 and 9, often is picked and pays 10 + 9 = 19 coins, the most it can. With 3, rare pays
    // exactly 3 diamonds, as its minimum and maximum are equal.
    for (const Case& test : {Case{{2, 9}, 19, 0}, Case{{3}, 0, 3}}) {
        // Clears the rewards of the round before, and the totals are then compared as differences.
        UIRewards::CollectAll();
        const int coinsBefore = FlyingTotal(FlyingObjectType::coin);
        const int diamondsBefore = FlyingTotal(FlyingObjectType::diamond);
        dice.ints = test.draws;
        BoxTimer::OnOpened();
        EXPECT_EQ(FlyingTotal(FlyingObjectType::coin) - coinsBefore, test.coins) << test.draws.front();
        EXPECT_EQ(FlyingTotal(FlyingObjectType::diamond) - diamondsBefore, test.diamonds) << test.draws.front();
    }

    int coins = 0;
    int diamonds = 0;
    int xp = 0;
    LootChance fair(7);
    const BoxContent treats{
        .coinsMin = 10, .coinsMax = 20, .itemPool = {ItemVariation::treat_std}, .numItemsMin = 1, .numItemsMax = 3};
    // Many draws stay within 10 to 19 coins and 1 to 2 items, since the maximum itself is left out
    // of both ranges.
    for (int draw = 0; draw < 200; ++draw) {
        // The amounts come back through the three arguments, and the items are the return value.
        const std::size_t items = treats.GetContent(coins, diamonds, xp).size();
        ASSERT_GE(coins, 10);
        ASSERT_LE(coins, 19);
        ASSERT_GE(items, 1U);
        ASSERT_LE(items, 2U);
    }
    EXPECT_THAT(BoxContent{.numItemsMax = 0}.GetContent(coins, diamonds, xp), IsEmpty());

    // One plus a bonus of -1 is a weight of zero, so there is no content to draw and the opening
    // logs an error instead of paying.
    timer->contents = {BoxContent{.randomBonus = -1}};
    const LogCapture log;
    BoxTimer::OnOpened();
    EXPECT_THAT(log.errors, ElementsAre("TimerBox.Open(): no content!"));
}

TEST_F(BoxTimerTest, TheNotificationComesOnlyForAWaitingBoxAnHourAfterItsReadyTime) {
    // A box that is ready has nothing to wait for, so there is no notification.
    EXPECT_FALSE(timer->GetNotificationData("loot"));
    TapAndOpen(1);
    const std::optional<NotificationData> note = timer->GetNotificationData("loot");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->id, "loot");
    // Ready at 13:00, four hours after the opening at 9:00, plus one hour.
    EXPECT_EQ(note->dateTime, DateTime(2026, 4, 20, 14));
    EXPECT_EQ(note->title, "Your gift box is ready!");
    EXPECT_EQ(note->clickValue, "mole");
}

TEST_F(BoxTimerTest, TheGameSchedulesTheNotificationWhenItGoesToTheBackground) {
    ScheduledNotifications device;
    Build("object game\n  NotificationManager\n  instance core/notifications");
    TapAndOpen(1);
    // Pausing the world stands for going to the background, where the manager collects the
    // notifications and schedules them.
    world.Pause(true);
    std::vector<std::string> scheduled;
    for (const device::Notification& notification : device.scheduled)
        scheduled.push_back(notification.fireTime.Format("HH:mm") + " " + notification.title);
    // Looks for this one among the others, as the game's content may schedule more.
    EXPECT_THAT(scheduled, testing::Contains("14:00 Your gift box is ready!"));
    world.Pause(false);
}

TEST_F(BoxTimerTest, AnUnreadableRecordGivesAReadyBoxAndStoppedTimeShowsNoCountdown) {
    TapAndOpen(1);
    {
        const LogCapture log;
        // The text breaks off and its time is no date. The error is logged, and the box falls back
        // to a new record with no openings, instead of staying closed for good.
        timer->SetSaveData("<BoxTimerSaveData><timeNext>never", 0);
        EXPECT_THAT(Logged(log), HasSubstr("TimerBox.SetSaveData(): exception: "));
    }
    EXPECT_TRUE(BoxTimer::IsReady());
    EXPECT_EQ(timer->savedata->numOpened, 0);

    TapAndOpen(1);
    // The box is closed with hours to go, yet the text stays at zero while game time stands.
    Timer::SetTimeStopped(true);
    Step();
    EXPECT_EQ(Countdown(), "00:00:00");
    Timer::SetTimeStopped(false);
}

TEST_F(BoxTimerTest, BeforeAGameIsLoadedTheBoxShowsNoCountdown) {
    // Without a record the box is neither ready nor waiting, so both of its pictures are hidden.
    timer->savedata.reset();
    Step();
    EXPECT_FALSE(BoxTimer::IsReady());
    EXPECT_FALSE(Shown("GiftBox/Sign"));
    EXPECT_FALSE(Shown("GiftBox/Ready"));
}

} // namespace
} // namespace vetora
