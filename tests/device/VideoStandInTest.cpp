#include "device/desktop/VideoStandIn.h"

#include "engine/ui/Text.h"
#include "support/UiTest.h"

namespace vetora::device {
namespace {

using testing::ElementsAre;

/// The stand-in with a placeholder that has its countdown and its close button, and a diary of its events.
class VideoStandInTest : public UiTest {
protected:
    VideoStandInTest() {
        // Early is visible as long as closing would cost the reward, and hidden once the time has
        // run.
        AddContent(R"(
            object device/rewarded_video
              Canvas
              object Countdown
                Rect top size=200,60
                Text
              object Early
                Rect size=200,60
              object Close
                Rect bottom size=200,88
                Button
        )");
        videos.OnInitialized.Join(&listener, [this] { notes.emplace_back("initialized"); });
        videos.OnAdLoaded.Join(&listener, [this](const std::string& unit) { notes.push_back("loaded " + unit); });
        videos.OnAdLoadFailed.Join(
            &listener, [this](const std::string& unit, const std::string&) { notes.push_back("load failed " + unit); });
        videos.OnAdDisplayed.Join(&listener, [this](const std::string&) { notes.emplace_back("displayed"); });
        videos.OnAdDisplayFailed.Join(
            &listener, [this](const std::string&, const std::string&) { notes.emplace_back("display failed"); });
        videos.OnAdReceivedReward.Join(&listener, [this](const std::string&) { notes.emplace_back("reward"); });
        videos.OnAdHidden.Join(&listener, [this](const std::string&) { notes.emplace_back("hidden"); });
    }

    /// Frames of the world and of the device together.
    void Play(float seconds) {
        for (float played = 0; played < seconds; played += frameTime) {
            videos.Step(frameTime);
            Step();
        }
    }

    // Empties the list, so each check covers only the signals since the one before.
    std::vector<std::string> Notes() { return std::exchange(notes, {}); }

    /// Initialised, with an ad of "unit" loaded.
    void Loaded() {
        videos.Initialize();
        videos.LoadRewardedAd("unit");
        Play(1);
        // A failed ASSERT leaves this method but not the test that called it, which then runs on.
        ASSERT_THAT(Notes(), ElementsAre("initialized", "loaded unit"));
    }

    VideoStandIn videos;
    const Trackable listener;
    std::vector<std::string> notes;
};

TEST_F(VideoStandInTest, LoadsInAWhileShowsAPlaceholderAndRewardsOnlyOnceItsTimeHasRun) {
    videos.Initialize();
    videos.LoadRewardedAd("unit");
    EXPECT_FALSE(videos.IsRewardedAdReady("unit"));
    // The extra tenth of a second keeps rounding in the frame times from ending the wait just
    // short of the load.
    Play(videos.loadSeconds + .1F);
    EXPECT_THAT(Notes(), ElementsAre("initialized", "loaded unit"));
    EXPECT_TRUE(videos.IsRewardedAdReady("unit"));
    // Readiness belongs to one ad unit; loading "unit" says nothing about another.
    EXPECT_FALSE(videos.IsRewardedAdReady("other"));

    videos.ShowRewardedAd("unit");
    EXPECT_FALSE(videos.IsRewardedAdReady("unit")) << "a shown ad is used up";
    Play(1);
    EXPECT_THAT(Notes(), ElementsAre("displayed"));
    EXPECT_EQ(At("Countdown").Require<Text>().GetText(), "2");
    EXPECT_TRUE(At("Early").IsActive());
    // Comes on top of the second already played, so the countdown has surely ended before the tap.
    Play(videos.videoSeconds);
    EXPECT_FALSE(At("Early").IsActive());
    finger.Tap(At("Close"));
    Play(.1F);
    // The reward comes before the hiding, so a game that resumes on "hidden" already knows whether
    // it was earned.
    EXPECT_THAT(Notes(), ElementsAre("reward", "hidden"));
    EXPECT_FALSE(world.Find("Countdown"));
    EXPECT_FALSE(videos.IsShowing());
}

TEST_F(VideoStandInTest, ClosedEarlyItGivesNoReward) {
    Loaded();
    videos.ShowRewardedAd("unit");
    Play(1);
    finger.Tap(At("Close"));
    Play(.1F);
    // The same tap as after a full video, but with the countdown still running: the ad is hidden
    // and no reward is noted.
    EXPECT_THAT(Notes(), ElementsAre("displayed", "hidden"));
}

TEST_F(VideoStandInTest, EachFailureCanBeSwitchedOn) {
    Loaded();
    // Switched on after the ad has loaded, so it must hide even an ad that was ready a moment ago.
    videos.SetFailure(VideoStandIn::Failure::notReady);
    EXPECT_FALSE(videos.IsRewardedAdReady("unit"));
    videos.ShowRewardedAd("unit");
    videos.LoadRewardedAd("second");
    Play(2);
    EXPECT_THAT(Notes(), ElementsAre("display failed")) << "a load never ends";

    // The load of "second" was held up, not lost: under another failure it goes on and ends.
    videos.SetFailure(VideoStandIn::Failure::displayFails);
    Play(1);
    EXPECT_THAT(Notes(), ElementsAre("loaded second"));
    videos.ShowRewardedAd("unit");
    Play(.1F);
    EXPECT_THAT(Notes(), ElementsAre("display failed"));
    // A display that fails must not leave a placeholder in the scene.
    EXPECT_FALSE(world.Find("Countdown"));

    videos.SetFailure(VideoStandIn::Failure::closedWithoutReward);
    videos.ShowRewardedAd("second");
    // Nobody taps here: the video ends by itself after its full time, and still gives no reward.
    Play(videos.videoSeconds + 1);
    EXPECT_THAT(Notes(), ElementsAre("displayed", "hidden"));

    videos.SetFailure(VideoStandIn::Failure::loadFails);
    videos.LoadRewardedAd("unit");
    Play(1);
    EXPECT_THAT(Notes(), ElementsAre("load failed unit"));
    // The failed load leaves nothing that could be shown.
    EXPECT_FALSE(videos.IsRewardedAdReady("unit"));
}

} // namespace
} // namespace vetora::device
