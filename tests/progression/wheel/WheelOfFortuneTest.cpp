/*
 * Builds a small wheel from a text scene, turns it with a simulated finger or direct handler
 * calls, and checks where it stops, what it pays and what it offers next. The fixture leaves the
 * wheel opened and waiting in the start state. From there a press leads to hold, a release to
 * rotate and the stop to collect. Collecting moves on to retry when a video can be offered, else
 * to close and then closed. Static signals fill the fixture's vectors, so a test can read
 * afterwards what was started, heard, paid and shown.
 */
#include "progression/wheel/WheelOfFortune.h"

#include "app/Components.h"
#include "device/Connectivity.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "platform/services/OnlineTester.h"
#include "support/AnalyticsCapture.h"
#include "support/AudioCapture.h"
#include "support/FakeVideos.h"
#include "support/Finger.h"
#include "support/LoadedDice.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = WheelOfFortune::State;
using Sound = WheelOfFortuneSoundID;

/// A wheel of four segments a quarter turn wide, with gaps of two degrees, in the middle of a 1280 by 720 screen:
/// coins at the top, diamonds to the right of it, two of three fruits below and the jackpot on the left. Rotation
/// runs counter-clockwise, so the segment that a turn of k quarters brings under the pointer is segment k.
class WheelOfFortuneTest : public SceneTest {
protected:
    // The signals are joined before Show, because the tests expect the first opening in the shows
    // list too.
    WheelOfFortuneTest() : SceneTest(true) {
        RegisterAllComponents(registry);
        // Offline is the starting point, so a collected win leads straight to the close. Tests
        // that need videos call GoOnline.
        connectivity.SetOnline(false);
        Build("object online\n  OnlineTester");
        Build("object services\n  instance store/ads Ads");
        // A segment covers 90 degrees less the two of spacingAngle, so segment 1 reaches from 46
        // to 134. The Spin rectangle extends 200 from the centre, which keeps a finger at radius
        // 120 on it. Many expected numbers below follow from these settings, so changing one here
        // means working them out again.
        wheel = Build(R"(
            object wheel
              Canvas
              object Spin
                Rect size=400
                HitArea
                WheelOfFortune rectTransWheel=Disc prefabEntry=Disc/Segment prefabLight1=Lights/Even \
                    prefabLight2=Lights/Odd numLights=4 btnClose=Close prefabReward=Items/Item buttonCollect=Collect \
                    buttonRetry=Retry startSpeedMin=360 startSpeedMax=720 decelerationMin=60 decelerationMax=240 \
                    speedStop=8 speedRand=40 spacingAngle=2 waitOnExit=2 clickAngle=10 maxRetries=2 \
                    clickSounds=wheel/tickHigh,wheel/tickLow
                  rewardPools
                    - fruit
                      entries
                        - apple
                        - pear
                        - plum
                  rewards
                    - false
                      itemRewards
                        - coins 50
                    - false
                      itemRewards
                        - diamonds 2
                    - false
                      poolRewards
                        - fruit 2 3
                        - nuts 1 1
                    - isJackpot=true
                      itemRewards
                        - coins 300
                        - xp 20
                AudioSource
                object Lights
                  object Even
                    object E
                  object Odd
                    object O
                object Disc
                  Rect size=300
                  object Segment
                    WheelOfFortuneEntry
                object Items
                  object Item
                    WheelRewardEntry txtCount=Count
                    object Count
                      Text
                object Collect
                object Retry
                object Close
                  Rect size=88
                  Button)")
                    .Find("Spin")
                    ->Get<WheelOfFortune>();
        // The speed is read inside the signal, at the moment of release, since the frames that
        // follow slow the wheel down.
        WheelOfFortune::OnStarted.Join(&listener, [this](bool retry) {
            started.push_back(retry);
            releaseSpeeds.push_back(wheel->wheelCurrentSpeed);
        });
        WheelOfFortune::OnSound.Join(&listener, [this](Sound sound) { sounds.push_back(NameOf(sound)); });
        WheelOfFortune::OnReward.Join(&listener, [this](const std::string& id, int count, Vec2 /*position*/) {
            paid.push_back(fmt::format("{} {}", id, count));
        });
        WheelOfFortune::OnShow.Join(&listener, [this](bool shown) { shows.push_back(shown); });
        Step();
        videos.OnInitialized.Raise();
        videos.ready = true;
        EXPECT_TRUE(wheel->Init(true));
        WheelOfFortune::Show();
        Step();
    }

    ~WheelOfFortuneTest() override { OnlineTester::Reset(); }

    static constexpr Vec2 center{640, 360};

    // The result of Find is dereferenced unchecked, so the path must name an object that exists.
    Object& Part(std::string_view path) const { return *wheel->GetObject().Find(path); }
    /// Counter-clockwise on the screen for positive degrees, ten a frame, and lifted while it moves.
    void Flick(float degrees) {
        // Circle counts clockwise degrees as positive, the opposite of the wheel's rotation, hence
        // the minus sign.
        finger.Circle(center, 120, -degrees);
        finger.Lift();
    }
    /// Frames until the wheel no longer turns, or that many, adding up how far it went.
    float RunUntilStopped() { return RunFrames(3000); }
    // The limit makes a wheel that does not stop fail its test instead of hanging it. A release at
    // 740 degrees a second that loses at least 60 each second has slowed down within about 740
    // frames, so 3000 leave ample room.
    float RunFrames(int frames) {
        float travelled = 0;
        for (int frame = 0; frame < frames && wheel->state == State::rotate; ++frame) {
            const float before = wheel->wheelCurrentRotation;
            Step();
            // A frame's travel is small, about 12 degrees at 740 a second, so the difference
            // between two angles stands for the way gone. Its absolute value lets turns in both
            // directions add up.
            travelled += std::abs(DeltaAngle(before, wheel->wheelCurrentRotation));
        }
        return travelled;
    }
    // Pairs the id of each shown reward with its label's text, for example "coins x50", where the
    // x comes from the label itself.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Ref<WheelRewardEntry>& entry : wheel->curRewardIcons)
            shown.push_back(fmt::format("{} {}", entry->id(), entry->txtCount->GetText()));
        return shown;
    }
    /// Spins and collects, so that the next step is a retry or the close.
    void WinAndCollect() {
        // Sixty degrees at ten a frame is a drag of about 600 degrees a second, between the least
        // and the top start speed.
        Flick(60);
        RunUntilStopped();
        // A fatal assertion leaves just this helper. The calling test runs on, so its own checks
        // may fail as well.
        ASSERT_EQ(wheel->state, State::collect);
        wheel->OnCollect();
    }
    // The step gives the scene a frame with the new connection before a test relies on it.
    void GoOnline() {
        connectivity.SetOnline(true);
        Step();
    }
    /// The wheel's direction: straight up at rest, and turned counter-clockwise by a positive rotation.
    static Vec2 Up(const Object& object) { return Vec2(object.Rotation() * upAxis); }

    // These captures and fakes are members, so they exist before the constructor's body builds the
    // scene that uses them.
    AnalyticsCapture analytics;
    AudioCapture audio;
    device::Connectivity connectivity;
    FakeVideos videos;
    // Scripted random draws. An integer is an index among the candidates left, and a float is
    // counted from the lower end of its range, so 30 in a range from -20 to 20 gives 10.
    LoadedDice<Random> dice;
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    WheelOfFortune* wheel = nullptr;

    // The joined handlers capture this while the signals are static, so they are joined under an
    // owner that goes with the fixture.
    const Trackable listener;
    std::vector<bool> started;
    std::vector<float> releaseSpeeds;
    std::vector<std::string> sounds;
    std::vector<std::string> paid;
    std::vector<bool> shows;
};

// Checks the drawn positions and GetEntryIndex against each other's convention, since a mismatch
// would pay a segment other than the one under the pointer.
TEST_F(WheelOfFortuneTest, SegmentsLieWhereTheirRotationBringsThemUnderThePointer) {
    ASSERT_EQ(wheel->entryData.size(), 5U) << "the last record closes the circle with the first reward";
    // Segment 1 lies a quarter turn clockwise of the top, where a quarter turn counter-clockwise brings it up.
    const std::vector<Vec2> directions{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (int k = 0; k < 4; ++k) {
        const Vec2 up = Up(Part(fmt::format("Disc/{}", k)));
        EXPECT_NEAR(up.x, directions[static_cast<std::size_t>(k)].x, 1e-4) << k;
        EXPECT_NEAR(up.y, directions[static_cast<std::size_t>(k)].y, 1e-4) << k;
    }
    EXPECT_EQ(wheel->entryData[4].entry, wheel->entryData[0].entry);
    EXPECT_FALSE(Part("Disc/Segment").IsActiveSelf());

    // Segment k reaches 44 degrees to both sides of 90k, edges included, and -1 marks a gap. So
    // 134 is still segment 1 and 135 lies in a gap. Just short of a full turn the closing record
    // answers: 359 gives 4, not 0, with the same entry behind it. Angles outside one turn are
    // wrapped first: -630 plus 720 is 90, segment 1.
    const std::vector<std::pair<float, int>> table{{0, 0},   {44, 0},  {45, -1},  {46, 1},  {90, 1},
                                                   {180, 2}, {270, 3}, {315, -1}, {359, 4}, {-90, 3},
                                                   {-1, 4},  {450, 1}, {-630, 1}, {134, 1}, {135, -1}};
    for (const auto& [rotation, index] : table)
        EXPECT_EQ(wheel->GetEntryIndex(rotation), index) << rotation;

    // The lights alternate between the two templates round the rim.
    ASSERT_EQ(wheel->lights.size(), 4U);
    // Light i stands 90i degrees counter-clockwise from the top, so light 1 points left, while
    // segment 1 lies on the right.
    for (int i = 0; i < 4; ++i) {
        const Object& light = *wheel->lights[static_cast<std::size_t>(i)];
        EXPECT_NE(light.Find(i % 2 == 0 ? "E" : "O"), nullptr) << i;
        const float rad = 90.F * static_cast<float>(i) * radiansPerDegree;
        EXPECT_NEAR(glm::distance(Up(light), Vec2(-std::sin(rad), std::cos(rad))), 0, 1e-4) << i;
    }
    EXPECT_FALSE(wheel->Init(true)) << "built once";
    EXPECT_EQ(wheel->lights.size(), 4U);
}

// Follows one complete offline spin from the drag to the automatic close.
TEST_F(WheelOfFortuneTest, AFlickTurnsTheWayOfTheFingerTicksSlowsAndPaysWhatThePointerShows) {
    finger.Circle(center, 120, -90);
    EXPECT_EQ(wheel->state, State::hold);
    EXPECT_NEAR(DeltaAngle(wheel->wheelCurrentRotation, 90), 0, 0.5) << "the wheel follows the finger round";
    EXPECT_NEAR(glm::distance(Up(Part("Disc")), Vec2(-1, 0)), 0, 0.01);
    // Ten degrees a frame make about 600 a second. The bound of 500 leaves room for the slowing
    // that already acts during the drag.
    EXPECT_GT(wheel->wheelCurrentSpeed, 500);
    EXPECT_TRUE(wheel->btnClose->IsInteractable());
    finger.Lift();
    EXPECT_EQ(wheel->state, State::rotate);
    EXPECT_FALSE(wheel->btnClose->IsInteractable()) << "no closing while it turns";
    EXPECT_THAT(started, ElementsAre(false));

    const float speed = wheel->wheelCurrentSpeed;
    float travelled = RunFrames(30);
    // Half a second at nearly 600 degrees a second costs about 100, as the slowing there is
    // roughly 200 a second. At the lowest rate of 60 it would cost 30, so the bound of 80 tells
    // the two apart.
    EXPECT_LT(wheel->wheelCurrentSpeed, speed - 80) << "fast, it slows quickly";
    travelled += RunUntilStopped();
    ASSERT_EQ(wheel->state, State::collect);
    EXPECT_TRUE(wheel->btnClose->IsInteractable());
    EXPECT_EQ(wheel->wheelCurrentSpeed, 0);

    // The won segment's visual stands at the top, under the pointer, and its items are shown.
    const int won = wheel->rewardIndex;
    ASSERT_GE(won, 0);
    // The index must agree with the final rotation, and the check of the visual below ties both to
    // what the player sees.
    EXPECT_EQ(won, wheel->GetEntryIndex(wheel->wheelCurrentRotation));
    const Object& visual = wheel->entryData[static_cast<std::size_t>(won)].entry->GetObject();
    // An upward part above the cosine of 45 degrees means that the segment's middle is within 45
    // degrees of the top.
    EXPECT_GT(Up(visual).y, std::cos(45 * radiansPerDegree));
    EXPECT_TRUE(Part("Collect").IsActiveSelf());
    EXPECT_FALSE(Part("Retry").IsActiveSelf());

    // One tick for each ten degrees that went past, from either of the two sounds.
    EXPECT_NEAR(static_cast<float>(audio.voices.size()), (travelled + 90) / 10, 3);
    for (const AudioCapture::Voice& voice : audio.voices)
        EXPECT_TRUE(voice.sound == wheel->clickSounds[0].Share() || voice.sound == wheel->clickSounds[1].Share());

    // Read before the collect, so that the comparison does not depend on what collecting does to
    // the icons.
    const std::vector<std::string> shown = Shown();
    wheel->OnCollect();
    EXPECT_EQ(paid.size(), shown.size());
    EXPECT_FALSE(paid.empty());
    EXPECT_EQ(wheel->rewardIndex, -1);
    EXPECT_EQ(wheel->state, State::close) << "offline there is no video to spin again";
    EXPECT_EQ(sounds.front(), "start");
    EXPECT_EQ(sounds.back(), "collect");
    // The two runs end at 1.9 and 2.1 seconds, on either side of the two seconds of waitOnExit.
    Run(1.9F);
    EXPECT_TRUE(wheel->show);
    Run(0.2F);
    EXPECT_FALSE(wheel->show) << "it closes by itself";
    EXPECT_EQ(wheel->state, State::closed);
    EXPECT_THAT(shows, ElementsAre(true, false));
}

// The drag alone passes nine click angles, so an empty list of voices cannot come from too short a
// turn.
TEST_F(WheelOfFortuneTest, WithTheSoundOffItTurnsWithoutATick) {
    WheelOfFortune::SetSound(false);
    Flick(90);
    RunUntilStopped();
    EXPECT_EQ(wheel->state, State::collect);
    EXPECT_THAT(audio.voices, IsEmpty());
}

// Skips the physics: a press and a release bring the wheel to rotate, then its rotation and speed
// are overwritten. Speed 1 is below the stop speed of 8, so the next step ends the spin on the
// chosen segment.
TEST_F(WheelOfFortuneTest, EachSegmentPaysItsItemsAndItsPoolsDistinctItems) {
    // "fruit 2 3" means two different fruits, three of each. The draws 1 and 0 take pear from the
    // three, then apple from apple and plum. The pool "nuts" is not defined on this wheel and adds
    // nothing to the win.
    const std::vector<std::pair<float, std::vector<std::string>>> table{
        {0, {"coins x50"}},
        {90, {"diamonds x2"}},
        {180, {"pear x3", "apple x3"}},
        {270, {"coins x300", "xp x20"}},
    };
    for (const auto& [rotation, items] : table) {
        // Loaded anew on each pass, so the fruit segment finds 1 and 0 whatever earlier passes
        // drew.
        dice.ints = {1, 0};
        wheel->OnPointerDown(PointerEvent{.position = center + Vec2(0, 100)});
        wheel->OnPointerUp({});
        wheel->wheelCurrentRotation = rotation;
        wheel->wheelCurrentSpeed = 1;
        Step();
        ASSERT_EQ(wheel->state, State::collect) << rotation;
        EXPECT_EQ(Shown(), items) << rotation;
        EXPECT_EQ(wheel->rewardIsJackpot, rotation == 270);
        wheel->OnCollect();
        // Opening again at once returns the wheel from close to start without waiting for it to
        // close by itself.
        WheelOfFortune::Show();
    }
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "stopJackpot"), 1);
}

// The dice matter just when fewer items are asked for than the pool holds. A count of zero or less
// gives an empty list.
TEST_F(WheelOfFortuneTest, APoolGivesAllItsItemsInOrderWhenAskedForAsManyOrMore) {
    const WheelOfFortune::RewardPool& pool = wheel->rewardPools.front();
    const auto ids = [](const std::vector<WheelOfFortune::RewardPoolItem>& items) {
        std::vector<std::string> names(items.size());
        std::ranges::transform(items, names.begin(), &WheelOfFortune::RewardPoolItem::id);
        return names;
    };
    EXPECT_THAT(ids(pool.GetItems(0)), IsEmpty());
    EXPECT_THAT(ids(pool.GetItems(-1)), IsEmpty());
    EXPECT_THAT(ids(pool.GetItems(3)), ElementsAre("apple", "pear", "plum"));
    EXPECT_THAT(ids(pool.GetItems(7)), ElementsAre("apple", "pear", "plum"));
    // 2 takes plum from the three, then 1 takes pear from the remaining apple and pear. The result
    // keeps the order of the draws.
    dice.ints = {2, 1};
    EXPECT_THAT(ids(pool.GetItems(2)), ElementsAre("plum", "pear")) << "each draw among those not yet drawn";
}

// Covers the three cases of a release: below the least speed, below it in the negative direction,
// and above the top speed.
TEST_F(WheelOfFortuneTest, AReleaseTurnsAtLeastTheLeastSpeedPlusTheRandomPart) {
    // A tap: speed 0 turns the positive way; the random part runs from -20 to 20.
    dice.floats = {30};
    finger.Press(center + Vec2(0, 100));
    finger.Lift();
    EXPECT_FLOAT_EQ(releaseSpeeds.back(), 360 + 10);
    // Back is refused while the wheel turns: it stays open and the player hears the notPossible
    // sound.
    wheel->OnBack();
    EXPECT_TRUE(wheel->show) << "no closing while it turns";
    EXPECT_EQ(sounds.back(), "notPossible");
    RunUntilStopped();
    wheel->OnCollect();
    WheelOfFortune::Show();

    // A clockwise drag whose finger rests decays, and leaves at the least speed the other way.
    dice.floats = {0};
    finger.Circle(center, 120, 40);
    EXPECT_LT(wheel->wheelCurrentSpeed, -500);
    // Two seconds of rest bring the speed's magnitude below 360, so the release has to raise it
    // back to the least speed.
    Run(2);
    EXPECT_GT(wheel->wheelCurrentSpeed, -360);
    finger.Lift();
    EXPECT_FLOAT_EQ(releaseSpeeds.back(), -360 - 20);
    RunUntilStopped();
    wheel->OnCollect();
    WheelOfFortune::Show();

    // A fast flick is held to the top speed, which the frame of its last step already slowed a little.
    dice.floats = {40};
    finger.Circle(center, 120, -60, 20);
    finger.Lift();
    EXPECT_FLOAT_EQ(releaseSpeeds.back(), 720 * 0.98F + 20);
}

// Between the stop speed of 8 and the top of 720 the slowing rises evenly from 60 to 240. At 364
// the share is 356 of 712, a half, which gives 150. The sign is ignored and speeds outside the
// range take the nearer end.
TEST_F(WheelOfFortuneTest, TheSlowingFollowsTheSpeedUnlessStopAndTopAreEqual) {
    const std::vector<std::pair<float, float>> table{{0, 60}, {8, 60}, {-8, 60}, {364, 150}, {720, 240}, {-900, 240}};
    for (const auto& [speed, deceleration] : table)
        EXPECT_FLOAT_EQ(wheel->Deceleration(speed), deceleration) << speed;
    // Equal stop and top speeds leave a range of zero width, where no share can be computed, so
    // the least slowing applies at every speed tried here.
    wheel->speedStop = wheel->startSpeedMax;
    for (const float speed : {0.F, 300.F, 720.F, -2000.F})
        EXPECT_FLOAT_EQ(wheel->Deceleration(speed), 60) << speed;
}

// 44.5 lies in the gap from 44 to 46, where there is no reward. Although 5 is below the stop
// speed, the wheel has to go on without slowing further, or it could come to rest with nothing to
// pay.
TEST_F(WheelOfFortuneTest, AWheelThatStopsInAGapCreepsOnToTheNextSegment) {
    wheel->OnPointerDown(PointerEvent{.position = center + Vec2(0, 100)});
    wheel->OnPointerUp({});
    wheel->wheelCurrentRotation = 44.5F;
    wheel->wheelCurrentSpeed = 5;
    Step();
    EXPECT_EQ(wheel->state, State::rotate);
    EXPECT_EQ(wheel->rewardIndex, -1);
    EXPECT_FLOAT_EQ(wheel->wheelCurrentSpeed, 5) << "at the speed it had";
    RunUntilStopped();
    EXPECT_EQ(wheel->rewardIndex, 1);
    EXPECT_GE(wheel->wheelCurrentRotation, 46);
    // One frame at speed 5 covers a twelfth of a degree, so that is the furthest it may pass the
    // edge at 46.
    EXPECT_LT(wheel->wheelCurrentRotation, 46 + 5.F / 60 + 0.001F) << "at the first rotation inside it";
}

TEST_F(WheelOfFortuneTest, AFingerThatCrossesWhereItGrabbedKeepsItsDirection) {
    // The angle to the grab direction jumps by a whole turn there, which must not count as a fling the other way.
    const auto at = [](float degreesCounterClockwise) {
        const float rad = degreesCounterClockwise * radiansPerDegree;
        return center + 120.F * Vec2(-std::sin(rad), std::cos(rad));
    };
    finger.Press(at(0));
    finger.MoveTo(at(-6));
    finger.MoveTo(at(-3));
    finger.MoveTo(at(3));
    // The last move goes from -3 to 3. Taken as plain angles from 0 to 360, it would be 3 less
    // 357, a jump of -354.
    EXPECT_NEAR(wheel->rotDiff, 6, 0.1);
    EXPECT_GT(wheel->wheelCurrentSpeed, 300);
    finger.Lift();
    EXPECT_GT(wheel->wheelCurrentSpeed, 0);
}

// In one frame of 0.3 seconds the slowing amounts to 900, far more than the tap's release speed of
// at most 380. Without a floor at zero the speed would change sign.
TEST_F(WheelOfFortuneTest, ALongFrameStopsTheWheelRatherThanTurningItBack) {
    // With equal limits the slowing is the same at every speed, which keeps the sum simple.
    wheel->decelerationMin = wheel->decelerationMax = 3000;
    wheel->OnPointerDown(PointerEvent{.position = center + Vec2(0, 100)});
    wheel->OnPointerUp({});
    wheel->wheelCurrentRotation = 10;
    world.Step(0.3F);
    EXPECT_EQ(wheel->state, State::collect);
    // At the old speed the frame would have carried the wheel over 100 degrees, into segment 1.
    // Ending on segment 0 shows that the slowing comes before the turn.
    EXPECT_EQ(wheel->rewardIndex, 0);
}

// A retry is used up when its video has been watched to the end, not when the video is asked for.
TEST_F(WheelOfFortuneTest, VideosSpinAgainUpToTheLimitAndACancelledOneReturnsToTheOffer) {
    GoOnline();
    WinAndCollect();
    EXPECT_EQ(wheel->state, State::retry);
    EXPECT_FALSE(Part("Collect").IsActiveSelf());
    EXPECT_TRUE(Part("Retry").IsActiveSelf());
    wheel->OnRetryClicked();
    EXPECT_EQ(wheel->state, State::video);
    ASSERT_EQ(videos.shows.size(), 1U);
    // Closing the video early brings back the offer and leaves the counter at 0, so the player may
    // try again.
    videos.CloseEarly(videos.shows.back());
    EXPECT_EQ(wheel->state, State::retry);
    EXPECT_EQ(wheel->retryCounter, 0);
    EXPECT_TRUE(Part("Retry").IsActiveSelf());
    wheel->OnPointerDown(PointerEvent{.position = center + Vec2(0, 100)});
    EXPECT_EQ(wheel->state, State::retry) << "no spin without the video";

    // Two rounds match maxRetries=2. After the second win there is no further offer, even though
    // videos are still ready.
    for (int retry = 1; retry <= 2; ++retry) {
        wheel->OnRetryClicked();
        videos.WatchToTheEnd(videos.shows.back());
        EXPECT_EQ(wheel->state, State::start);
        EXPECT_EQ(wheel->retryCounter, retry);
        WinAndCollect();
    }
    EXPECT_THAT(started, ElementsAre(false, true, true));
    EXPECT_EQ(wheel->state, State::close) << "two retries an opening";
    Run(2.1F);
    EXPECT_FALSE(wheel->show);

    std::vector<std::string> done;
    // Other events are passed over. The first parameter tells whether the video was seen through,
    // so the cancelled one reports False ahead of the two completed ones.
    for (const AnalyticsCapture::Sent& sent : analytics.sent)
        if (sent.name == "WheelVideoDone")
            done.push_back(sent.parameters.front().second);
    EXPECT_THAT(done, ElementsAre("False", "True", "True"));

    // A new opening starts with its retries anew.
    WheelOfFortune::Show();
    EXPECT_EQ(wheel->retryCounter, 0);
    WinAndCollect();
    EXPECT_EQ(wheel->state, State::retry);
}

// A connection alone does not bring the offer; a video must be ready as well.
TEST_F(WheelOfFortuneTest, OnlineWithoutAVideoReadyTheWheelClosesAfterTheCollect) {
    GoOnline();
    videos.ready = false;
    WinAndCollect();
    EXPECT_EQ(wheel->state, State::close);
    EXPECT_FALSE(Part("Retry").IsActiveSelf());
    Run(2.1F);
    EXPECT_FALSE(wheel->show);
}

// A win is paid by the collect and not by the stop. Closing in between must therefore keep the
// index and the icons for the next opening.
TEST_F(WheelOfFortuneTest, AWinLeftUncollectedComesBackAFrameAfterTheNextOpening) {
    Flick(60);
    RunUntilStopped();
    const std::vector<std::string> won = Shown();
    const int index = wheel->rewardIndex;
    EXPECT_TRUE(WheelOfFortune::OnBack());
    EXPECT_FALSE(wheel->show);
    EXPECT_FALSE(WheelOfFortune::OnBack()) << "nothing to close";
    EXPECT_EQ(wheel->state, State::closed);

    WheelOfFortune::Show();
    // Show itself leaves the state at closed, and the following frame restores the win. Code that
    // reads the state right after Show sees the old one.
    EXPECT_EQ(wheel->state, State::closed);
    Step();
    EXPECT_EQ(wheel->state, State::collect);
    EXPECT_EQ(wheel->rewardIndex, index);
    EXPECT_EQ(Shown(), won);
    wheel->OnCollect();
    EXPECT_EQ(paid.size(), won.size());
}

// The handlers are public and can be called at the wrong moment, so each checks the state first.
// None of the three moves the wheel out of start or pays.
TEST_F(WheelOfFortuneTest, HandlersOutsideTheirStateAreIgnoredAndADragWithoutDataIsAnError) {
    wheel->OnCollect();
    wheel->OnRetryClicked();
    wheel->OnPointerUp({});
    EXPECT_EQ(wheel->state, State::start);
    EXPECT_THAT(paid, IsEmpty());
    wheel->OnPointerDown(PointerEvent{.position = center + Vec2(0, 100)});
    // Capturing begins after the press, so the list holds the drag's error and nothing from
    // before.
    const LogCapture log;
    wheel->OnItemDrag(nullptr);
    EXPECT_THAT(log.errors, ElementsAre("OnDrag data == null!"));
    EXPECT_EQ(wheel->state, State::hold);
}

} // namespace
} // namespace vetora
