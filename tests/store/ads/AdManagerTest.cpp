/*
 * Drives the ad manager and its mediation child against a fake video service, whose events the
 * tests raise by hand. The manager's own events and the answers to a shown video go into one list,
 * heard, so its order tells which came first. Time is counted in frames, and each load is stamped
 * with the time at which it was first noticed. Every test begins with the service initialized and
 * the first load already asked for.
 */
#include "store/ads/AdManager.h"

#include "app/Components.h"
#include "device/RewardedVideos.h"
#include "engine/scene/Object.h"
#include "store/ads/MediationAdManager.h"
#include "support/FakeVideos.h"
#include "support/SceneTest.h"

#include <cmath>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdManagerTest : public SceneTest {
protected:
    AdManagerTest() {
        RegisterStoreComponents(registry);
        ads = &Build(R"(
            object ads
              AdManager subAdManager=Mediation
              object Mediation
                MediationAdManager androidAdUnitId=unit
        )")
                   .Require<AdManager>();
        ads->OnBeforeRewardedVideoShow.Join(&listener, [this] { heard.emplace_back("before"); });
        ads->OnAfterRewardedVideoShow.Join(&listener, [this] { heard.emplace_back("after"); });
        // The manager gets two frames to initialize the service before the service reports that it
        // is ready.
        Frames(2);
        videos.OnInitialized.Raise();
    }

    /// When each load was asked for.
    std::vector<float> LoadTimes() {
        // Loads not yet stamped get the current time, so this has to run after every frame or they
        // would be dated too late.
        while (loadTimes.size() < videos.loads.size())
            loadTimes.push_back(now);
        return loadTimes;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            // Time moves on before the stamping, so a load asked for during this step carries the
            // time at its end.
            now += frameTime;
            LoadTimes();
        }
    }

    /// Shows a video whose answers are noted.
    void Watch() {
        // The call is static and can therefore be made when no manager exists, as the last test
        // does.
        AdManager::ShowRewardedVideoAd([this] { heard.emplace_back("success"); },
                                       [this](const std::string& error) { heard.push_back("failed: " + error); });
    }

    float now = 0;
    std::vector<float> loadTimes;
    FakeVideos videos;
    const Trackable listener;
    std::vector<std::string> heard;
    AdManager* ads = nullptr;
};

TEST_F(AdManagerTest, FailedLoadsWaitTwiceAsLongEachTimeUpToAMinuteAndALoadResetsThat) {
    ASSERT_EQ(videos.initializations, 1);
    ASSERT_THAT(videos.loads, ElementsAre("unit"));
    const auto waitAfterFailure = [this] {
        videos.OnAdLoadFailed.Raise("unit", "no fill");
        const float failed = now;
        // Counted after the failure was raised, so only a load that follows ends the loop. The
        // limit of 100 seconds lies above the longest expected wait and ends the loop if no load
        // comes.
        const std::size_t before = videos.loads.size();
        while (videos.loads.size() == before && now < failed + 100)
            Frames(1);
        // Waits end on whole frames, and rounding takes off the fraction this adds.
        return std::round(LoadTimes().back() - failed);
    };
    std::vector<float> waits;
    waits.reserve(8);
    for (int failure = 0; failure < 8; ++failure)
        waits.push_back(waitAfterFailure());
    // The wait doubles from 2 and stays at 64 from the sixth failure on, so the ceiling is 64
    // seconds and not 60.
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64, 64));

    videos.OnAdLoaded.Raise("unit");
    EXPECT_EQ(waitAfterFailure(), 2);
    // Another unit's news are not this manager's.
    videos.OnAdLoaded.Raise("other");
    // Had the news of the other unit reset the wait, this would be 2 again.
    EXPECT_EQ(waitAfterFailure(), 4);
}

TEST_F(AdManagerTest, AVideoWatchedToTheEndPaysThenLetsTimeRunAndLoadsTheNext) {
    EXPECT_FALSE(AdManager::IsRewardedVideoAdAvailable());
    videos.ready = true;
    EXPECT_TRUE(AdManager::IsRewardedVideoAdAvailable());
    Watch();
    EXPECT_THAT(videos.shows, ElementsAre("unit"));
    // Asking for a video announces nothing yet; "before" is heard when the service reports the
    // display.
    EXPECT_THAT(heard, IsEmpty());

    videos.OnAdDisplayed.Raise("unit");
    EXPECT_TRUE(ads->ShowingVideo());
    videos.OnAdReceivedReward.Raise("unit");
    // The reward already ends the showing state, without waiting for the video to be hidden.
    EXPECT_FALSE(ads->ShowingVideo());
    videos.OnAdHidden.Raise("unit");
    EXPECT_THAT(heard, ElementsAre("before", "success", "after"));
    EXPECT_EQ(videos.loads.size(), 2U);
}

TEST_F(AdManagerTest, EveryVideoThatEndsWithoutItsRewardTellsTheFailureOnce) {
    // Closed early: time runs again, the caller hears of it once, and a new ad loads.
    videos.ready = true;
    Watch();
    videos.OnAdDisplayed.Raise("unit");
    videos.OnAdHidden.Raise("unit");
    videos.OnAdHidden.Raise("unit");
    videos.OnAdReceivedReward.Raise("unit");
    EXPECT_FALSE(ads->ShowingVideo());
    // Here "after" precedes the answer to the caller, while for a rewarded video it follows. The
    // second close and the late reward no longer reach the caller.
    EXPECT_THAT(heard,
                ElementsAre("before", "after",
                            "failed: " + std::string(MediationAdManager::AD_CLOSED_WITHOUT_REWARD_ERROR_MESSAGE)));
    // One load from the start and one for each of the two closes.
    EXPECT_EQ(videos.loads.size(), 3U);

    // Failing to display touches neither game time nor the video flag.
    heard.clear();
    Watch();
    videos.OnAdDisplayFailed.Raise("unit", "broken");
    EXPECT_THAT(heard, ElementsAre("failed: " + std::string(MediationAdManager::AD_FAILED_TO_DISPLAY_ERROR_MESSAGE)));
    EXPECT_FALSE(ads->ShowingVideo());
    EXPECT_EQ(videos.loads.size(), 4U);

    // None ready: the answer comes before the call returns, and nothing waits for the service.
    heard.clear();
    videos.ready = false;
    Watch();
    EXPECT_THAT(heard, ElementsAre("failed: " + std::string(MediationAdManager::AD_NOT_READY_YET_ERROR_MESSAGE)));
    // A refused request must leave no callback behind that a later reward could reach.
    videos.OnAdReceivedReward.Raise("unit");
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_EQ(videos.shows.size(), 2U);
}

TEST_F(AdManagerTest, OneManagerOnly_AndWithoutOneNoVideoIsReady) {
    Object& second = Build("object again\n  AdManager");
    Step();
    // The newcomer gives way: its component is gone after a frame, while its object and the first
    // manager remain.
    EXPECT_FALSE(second.Get<AdManager>());
    EXPECT_EQ(AdManager::Instance.Get(), ads);
    EXPECT_THROW(ads->SubAdManagerFromType(static_cast<SubAdManagerType>(3)), std::logic_error);

    ads->GetObject().Destroy();
    Step();
    EXPECT_FALSE(AdManager::Instance);
    // With the service ready, only the absence of a manager can make the answer false. The pointer
    // ads is no longer valid here.
    videos.ready = true;
    EXPECT_FALSE(AdManager::IsRewardedVideoAdAvailable());
    Watch();
    EXPECT_THAT(heard, ElementsAre("failed: " + std::string(MediationAdManager::AD_NOT_READY_YET_ERROR_MESSAGE)));
}

} // namespace
} // namespace vetora
