/*
 * Checks how clips written as text turn into poses, how a ClipPlayer moves through them, and which
 * mistakes are reported when they are loaded or checked against objects. A test builds a small
 * scene from text, sets the player's time or lets frames run, and compares fields of the named
 * objects. Sampling adds to or multiplies the rest pose unless a track says otherwise, so expected
 * values combine both.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/ContentCheck.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "support/UiTest.h"

namespace vetora {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ClipTest : public UiTest {
protected:
    ClipTest() { RegisterAnimationComponents(registry); }

    // wind moves x for 2 seconds and remove moves y for half a second, so the two can be told
    // apart on one object. Without autoplay a test decides when playing starts.
    ClipPlayer& BuildTool() {
        return Build(R"(
            clip wind length=2
              move.x Tip 0 10
            clip remove length=.5
              move.y Tip 0 1
            object Tool
              ClipPlayer wind clips=remove autoplay=false
              object Tip)")
            .Require<ClipPlayer>();
    }
    Vec3 Tip() const { return At("Tip").LocalPosition(); }
};

TEST_F(ClipTest, TracksBuildOnTheRestPoseAndReachAnyField) {
    auto& player = Build(R"(
        clip all length=2
          move Leg 0:0 1:2,4,0:in
          move.z Leg wave=3 cycles=2 phase=.75
          turn.y Leg 0 720
          scale Leg 1 3
          scale.x Arm 5 relative=false
          active Arm 0:true 25%:false
          turn.x Tail? wave=9
          Group.alpha . 1 0
          Group.tint.g . 0 1 ease=step
          Group.blocksInput . 0:true 1:false
        object Body
          ClipPlayer all autoplay=false
          Group
          object Leg at=1,1,1 turn=0,10,0 scale=2
          object Arm scale=2)")
                       .Require<ClipPlayer>();
    // Half a second is a quarter of the clip. Timed keys count in seconds, so the eased move is at
    // 0.5 * 0.5 = 0.25 of its way: x = 1 + 0.5, y = 1 + 1. The wave stands at 2 * 0.25 + 0.75 =
    // 1.25 cycles, its peak, so z = 1 + 3. Untimed keys spread over the whole clip: the turn is 10
    // + 720 / 4 = 190 and the scale 2 * 1.5 = 3.
    player.SetSeconds(0.5F);
    player.Sample();
    EXPECT_LT(glm::distance(At("Leg").LocalPosition(), Vec3(1.5F, 2, 4)), 1e-4F);
    EXPECT_NEAR(At("Leg").LocalEuler().y, 190, 0.01F);
    EXPECT_EQ(At("Leg").LocalScale(), Vec3(3));
    EXPECT_EQ(At("Arm").LocalScale(), Vec3(5, 2, 2));
    EXPECT_FALSE(At("Arm").IsActiveSelf());
    const auto& group = At("Body").Require<Group>();
    EXPECT_EQ(group.Alpha(), 0.75F);
    EXPECT_EQ(group.Tint(), (Color{1, 0, 1, 1}));
    EXPECT_TRUE(group.BlocksInput());

    // The clip still has tracks for the destroyed Leg; sampling must pass over them and go on to
    // the group.
    At("Leg").Destroy();
    Step();
    player.SetNormalizedTime(1);
    player.Sample();
    EXPECT_FALSE(group.BlocksInput());
}

TEST_F(ClipTest, AMovedRectangleStillFollowsItsAnchor) {
    Build(R"(
        clip slide
          move.x Panel 0 -40
        object Screen
          Canvas
          ClipPlayer slide
          object Panel
            Rect topRight at=-10,-20)");
    Run(1.1F);
    // The anchor puts the panel at 1280 - 10 and 720 - 20, and the clip then takes 40 from x.
    EXPECT_EQ(At("Panel").Position(), Vec3(1230, 700, 0));
}

TEST_F(ClipTest, ScrubbingHoldsAtBothEndsAndLeavesOtherClipsTheirSpeed) {
    ClipPlayer& player = BuildTool();
    player.Play("wind");
    player.SetSpeed(0);
    // Progress outside 0 to 1 is clamped, and at speed 0 even an end does not stop the player. The
    // last value leaves x at 10 for the check below.
    for (const float progress : {0.F, 0.5F, 1.F, 7.F, -1.F, 1.F}) {
        player.SetNormalizedTime(progress);
        Step(3);
        EXPECT_TRUE(player.IsPlaying());
        EXPECT_EQ(Tip().x, Clamp01(progress) * 10);
    }
    // The speed of 0 belongs to wind, so remove runs at its own. Its 0.5 seconds end between the
    // two checks, and x keeps what wind last wrote.
    player.Play("remove");
    Run(0.45F);
    EXPECT_TRUE(player.IsPlaying());
    Run(0.1F);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Tip(), Vec3(10, 1, 0));
}

TEST_F(ClipTest, ReversesFromWhereItIsAndEndsAtTheStart) {
    ClipPlayer& player = BuildTool();
    player.Play();
    Run(1);
    // Time runs back from 1 second: half a second later x is 10 * 0.5 / 2 = 2.5, and after 0.6
    // more the start has been passed.
    player.SetSpeed(-1);
    Run(0.5F);
    EXPECT_NEAR(Tip().x, 2.5F, 0.01F);
    Run(0.6F);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Tip().x, 0);
    // The speed is still negative, so playing anew begins at the end.
    player.Play();
    EXPECT_EQ(Tip().x, 10);
    At("Tool").SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipTest, RefusesBadTracksWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"wiggle . 1", "expected move"},      {"move.w . 1", "no axis"},
        {"move .", "keys or a wave"},         {"move . .5:1 .2:0", "between the one before"},
        {"move . 2:1", "and the end"},        {"move . 0:1:wobbly", "known ease"},
        {"move.x . NaN", "finite"},           {"active . wave=1", "only be set by keys"},
        {"Group.alfa . 1", "no field"},       {"ClipPlayer.clip . 1", "cannot be animated"},
        {"turn . wave=1 cycles=0", "cycles"},
    };
    for (const auto& [line, reason] : cases) {
        AddContent("clip bad\n  " + line);
        EXPECT_THAT([&] { resources.Load<Clip>("bad"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(":2: "), HasSubstr(reason))))
            << line;
    }
}

TEST_F(ClipTest, TheContentCheckRefusesMissingTargets) {
    AddContent(R"(
        clip wag
          turn.y Horn? wave=5
          turn.y Tail wave=5
        machine pet
          state idle wag
        object Dog
          Animator pet
          object Tail
        object Koala
          Animator pet
        object Sloth
          ClipPlayer wag)");
    EXPECT_THAT(CheckAllContent(), testing::ElementsAre(HasSubstr(":4 finds no \"Tail\" in Koala"),
                                                        HasSubstr(":4 finds no \"Tail\" in Sloth")));
}

} // namespace

} // namespace vetora
