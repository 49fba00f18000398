/*
 * Checks that game time stands until it is set running, and that a rewarded video halts it. The
 * fixture joins both signals of Timer and writes them into one list, so a test can compare their
 * order, and it sums the steps of the update signal. Tests then step the scene, where a stopped
 * frame must leave list and sum untouched.
 */
#include "core/time/Timer.h"

#include "app/Components.h"
#include "engine/scene/Time.h"
#include "store/ads/AdManager.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimerTest : public SceneTest {
protected:
    TimerTest() {
        RegisterCoreComponents(registry);
        registry.Add<AdManager>("AdManager");
        Timer::preUpdate.Join(&listener, [this] { heard.emplace_back("pre"); });
        Timer::onUpdate.Join(&listener, [this](float step) {
            heard.emplace_back("update");
            gameTime += step;
        });
    }

    const Trackable listener;
    std::vector<std::string> heard;
    double gameTime = 0;
};

TEST_F(TimerTest, StandsUntilPlayStartsAndSkipsWhatever) {
    // Set running beforehand, so that the stop seen below must come from the Timer in the scene.
    Timer::SetTimeStopped(false);
    Build("object clock\n  Timer");
    Step(3);
    EXPECT_TRUE(Timer::TimeStopped());
    EXPECT_EQ(Timer::Speed(), 0);
    EXPECT_THAT(heard, IsEmpty());

    Timer::SetTimeStopped(false);
    EXPECT_EQ(Timer::Speed(), 1);
    Step(2);
    EXPECT_THAT(heard, ElementsAre("pre", "update", "pre", "update"));

    Timer::SetTimeStopped(true);
    Step(30);
    Timer::SetTimeStopped(false);
    Time::SetScale(0.5F);
    Step(1);
    // Two frames at full scale and one at half make 2 + 0.5 = 2.5; the 30 stopped steps add
    // nothing.
    EXPECT_NEAR(gameTime, 2.5 * frameTime, 1e-6);
}

TEST_F(TimerTest, ARewardedVideoStopsTimeAndItsEndSetsTimeRunningWhateverStoppedItBefore) {
    const AdManager& ads = Build("object ads\n  AdManager").Require<AdManager>();
    Object& clock = Build("object clock\n  Timer");
    Step();
    Timer::SetTimeStopped(false);

    ads.OnBeforeRewardedVideoShow.Raise();
    Step();
    EXPECT_TRUE(Timer::TimeStopped());
    ads.OnAfterRewardedVideoShow.Raise();
    Step();
    EXPECT_THAT(heard, ElementsAre("pre", "update"));

    Timer::SetTimeStopped(true);
    ads.OnAfterRewardedVideoShow.Raise();
    EXPECT_FALSE(Timer::TimeStopped());

    // A disabled Timer no longer reacts to the video, so time runs on.
    clock.Require<Timer>().SetEnabled(false);
    ads.OnBeforeRewardedVideoShow.Raise();
    EXPECT_FALSE(Timer::TimeStopped());
}

} // namespace
} // namespace vetora
