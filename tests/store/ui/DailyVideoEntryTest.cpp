/*
 * Checks the store entry that pays diamonds for watching one video a day. Taps go to the entry,
 * the fake videos decide whether a show was watched to the end, and the outcome is read from the
 * analytics events, the flying reward icons and the parts the entry shows. The daily timer holds
 * whether today's video is still to be had and gets its time from a virtual clock, which the tests
 * move past midnight by hand.
 */
#include "app/Components.h"
#include "device/Connectivity.h"
#include "device/Preferences.h"
#include "device/VirtualClock.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "platform/services/OnlineTester.h"
#include "store/IngameStore.h"
#include "store/ads/DailyVideoTimer.h"
#include "store/ui/IngameStoreDailyVideoEntry.h"
#include "support/AnalyticsCapture.h"
#include "support/FakeVideos.h"
#include "support/Finger.h"
#include "support/SceneTest.h"
#include "ui/ingame/IngameUI.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/rewards/UIRewards.h"

#include <fmt/format.h>

namespace vetora::StoreUI {
namespace {

using testing::ElementsAre;

/// The store's free-video entry as the game lays it out, paying 0 coins and 5 diamonds, with the game's videos and
/// flying rewards.
class DailyVideoEntryTest : public SceneTest {
protected:
    // The reward data, the online check, the videos with their timer and the flying rewards are
    // built before the entry that makes use of them.
    DailyVideoEntryTest() : SceneTest(true) {
        RegisterAllComponents(registry);
        Asset<Template>("loca/services")->Instantiate();
        Build(R"(
            object rewards
              RewardData
                data
                  - dailyVideo
                    rewards
                      - 0 0 5
                therapyRewards
                  - undef 5
        )");
        Build("object online\n  OnlineTester");
        Build("object services\n  instance store/ads Ads\n  instance store/daily_video_timer Timer");
        Build("object ui\n  instance ui/rewards/rewards");
        UIRewards::instance->Init();
        IngameUI::targetDiamonds = {1200, 680};
        Object& screen = Build("object store\n  Canvas\n  instance store/daily_video_entry Entry");
        entry = &screen.Find("Entry/Entry")->Require<IngameStoreDailyVideoEntry>();
        Step();
        // The videos report themselves initialised and then ready, with a step afterwards, so that
        // a video is on offer when a test begins.
        videos.OnInitialized.Raise();
        videos.ready = true;
        Step();
    }

    ~DailyVideoEntryTest() override { OnlineTester::Reset(); }

    Object& Part(std::string_view path) const { return *entry->GetObject().Find(path); }
    bool Shown(std::string_view path) const { return Part(path).IsActive(); }

    // Lists the icons now in flight as type and value, so a test can tell both whether something
    // was paid and in which currency.
    static std::vector<std::string> Flying() {
        std::vector<std::string> flying;
        for (const Ref<RewardIcon>& icon : UIRewards::instance->objects)
            flying.push_back(fmt::format("{} {}", NameOf(icon->type), icon->rewardValue));
        return flying;
    }

    // The button sends one event name for two moments: without parameters for the press, and with
    // the result as its first parameter when the video ends. The list covers the whole test, so
    // later checks repeat the earlier events.
    std::vector<std::string> VideoEvents() const {
        std::vector<std::string> events;
        for (const AnalyticsCapture::Sent& sent : analytics.sent)
            if (sent.name == "OnDailyVideoButton")
                events.push_back(sent.parameters.empty() ? "pressed" : "success " + sent.parameters.front().second);
        return events;
    }

    device::VirtualClock clock{DateTime(2026, 5, 4, 21)};
    device::Preferences preferences;
    device::Connectivity connectivity;
    AnalyticsCapture analytics;
    FakeVideos videos;
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    IngameStoreDailyVideoEntry* entry = nullptr;
};

TEST_F(DailyVideoEntryTest, ShowsOnlyTheRewardsItPaysAndTheVideoWhileTodaysIsToBeHad) {
    // The flag decides the New badge. The coins are hidden because their reward is 0. The clock
    // stands at 21:00, which leaves three hours to midnight.
    entry->Init("daily", true);
    EXPECT_FALSE(Shown("Rewards/Coins"));
    ASSERT_TRUE(Shown("Rewards/Diamonds"));
    EXPECT_EQ(Part("Rewards/Diamonds/Amount").Require<Text>().GetText(), "5");
    EXPECT_TRUE(Shown("New"));
    EXPECT_TRUE(Shown("Video/Available"));
    EXPECT_FALSE(Shown("Done"));
    EXPECT_EQ(Part("Done/Timer").Require<Text>().GetText(), "03:00:00") << "the time to midnight";

    // Like the season's countdowns, a part of a second left over is not counted.
    clock.Set(DateTime(2026, 5, 4, 22, 30));
    // Half a second past 22:30 leaves 1:29:59.5, which is shown as 01:29:59. The run gives the
    // entry time to refresh its text.
    clock.Advance(TimeSpan::FromSeconds(0.5));
    Run(1.1F);
    EXPECT_EQ(Part("Done/Timer").Require<Text>().GetText(), "01:29:59");
}

TEST_F(DailyVideoEntryTest, AFailedVideoPaysNothingAndAWatchedOneFliesItsDiamondsAndIsUsedUntilMidnight) {
    entry->Init("daily", false);
    Step();
    finger.Tap(Part("Video/Available"));
    Step();
    ASSERT_EQ(videos.shows.size(), 1U);
    // A video closed early is reported as failed, pays nothing and does not use up the day, so the
    // same button can be tapped again.
    videos.CloseEarly(videos.shows.back());
    Step();
    EXPECT_THAT(VideoEvents(), ElementsAre("pressed", "success False"));
    EXPECT_TRUE(Flying().empty());
    EXPECT_TRUE(DailyVideoTimer::instance->dailyVideoActive);
    EXPECT_TRUE(Shown("Video/Available"));

    finger.Tap(Part("Video/Available"));
    Step();
    ASSERT_EQ(videos.shows.size(), 2U);
    videos.WatchToTheEnd(videos.shows.back());
    Step();
    EXPECT_THAT(VideoEvents(), ElementsAre("pressed", "success False", "pressed", "success True"));
    EXPECT_THAT(Flying(), testing::Each(testing::StartsWith("diamond")));
    // The check above also holds for an empty list, so this one is needed to prove that something
    // was paid.
    EXPECT_FALSE(Flying().empty());
    EXPECT_FALSE(DailyVideoTimer::instance->dailyVideoActive);
    EXPECT_FALSE(Shown("Video/Available"));
    EXPECT_TRUE(Shown("Done"));

    // The entry follows the timer when a new day's video comes while it is shown.
    clock.Set(DateTime(2026, 5, 5, 0, 0, 1));
    // One second into the new day is enough for the timer, and the entry has to change back
    // without another call to Init.
    Run(1.5F);
    EXPECT_TRUE(Shown("Video/Available"));
    EXPECT_FALSE(Shown("Done"));
}

} // namespace
} // namespace vetora::StoreUI
