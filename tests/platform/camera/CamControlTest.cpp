/*
 * Drives the camera rig through CamControl's static calls and through a finger on the screen, then
 * reads back pose, field of view and zoom. The tests on panning and zooming call GoFree first,
 * because a drag or zoom made outside free mode is ignored.
 */
#include "platform/camera/CamInterface.h"
#include "platform/camera/RigTest.h"
#include "platform/input/SceneInput.h"

namespace vetora {
namespace {

using CamControlTest = RigTest;

TEST_F(CamControlTest, StartsAtTheMenuAndFirstGoesFreeAtTheStartPoseAndZoom) {
    EXPECT_THAT(RigPosition(), IsAt(0, 10, 0));
    EXPECT_EQ(Zoom(), 0);
    EXPECT_EQ(Camera::Main(), &CamControl::GetCamera());
    EXPECT_FALSE(CamControl::SetMode(CamMode::free, CameraTargetType::photo));

    CamControl::SetFreeMode(true);
    // Half the flight: the height is halfway from the menu's 10 to 0, and the field of view
    // halfway from 60 to 30.
    Step(15);
    EXPECT_FALSE(CamControl::IsAtTarget());
    EXPECT_THAT(RigPosition(), IsAt(0, 5, 0));
    EXPECT_NEAR(CamControl::GetCamera().fieldOfView, 45, 0.01);
    Step(16);
    EXPECT_TRUE(CamControl::IsAtTarget());
    EXPECT_NEAR(Zoom(), 0.5, 0.002);
}

TEST_F(CamControlTest, AJumpIsAnnouncedBeforeTheRigMovesAndAFlightOnceAtItsEnd) {
    std::vector<std::pair<CamMode, float>> heard;
    // Notes the state at the moment of the event. The jump of duration 0 is still heard with the
    // old mode and height 10, the flight at its goal, 7.
    CamControl::onTransitionFinished.Join(&At("Rig"), [&] { heard.emplace_back(CamControl::mode, RigPosition().y); });
    CamControl::SetMode(CamMode::off, Vec3(0, 3, 0), 0);
    CamControl::SetMode(CamMode::orbit, Vec3(0, 7, 0), 2);
    Run(3);
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(CamMode::fix, 10.F), std::pair(CamMode::orbit, 7.F)));
}

TEST_F(CamControlTest, PansAlongItsHeadingCoastsByTheFrameAndStopsAtTheEdge) {
    finger.Drag({600, 300}, {900, 300});
    EXPECT_THAT(RigPosition(), IsAt(0, 10, 0));

    GoFree();
    finger.Press({600, 300});
    finger.MoveBy({32, 0});
    EXPECT_THAT(RigPosition(), IsAt(0, 0, 0.25));
    finger.Lift();
    // The coast starts from 0.7 of the last move and shrinks by 0.9 a frame: 0.25 + 0.1575 =
    // 0.4075, then + 0.14175 = 0.54925. The next frame is longer, yet takes the same single
    // factor.
    EXPECT_THAT(RigPosition(), IsAt(0, 0, 0.25 + 0.25 * 0.7 * 0.9));
    world.Step(0.2F);
    EXPECT_THAT(RigPosition(), IsAt(0, 0, 0.25 + 0.25 * 0.7 * (0.9 + 0.81)));

    finger.Drag({100, 700}, {1200, 20}, 40);
    Run(2);
    EXPECT_THAT(RigPosition(), IsAt(4, 0, 6));
}

TEST_F(CamControlTest, ZoomStaysWithinItsLimitsAndComesBackWithFreeMode) {
    GoFree();
    SceneInput::onZoom.Raise(5);
    Run(1);
    EXPECT_NEAR(Zoom(), 1, 0.002);

    CamControl::SetMode(CamMode::fix, CameraTargetType::menu, 0);
    SceneInput::onZoom.Raise(0.3F);
    Run(1);
    EXPECT_EQ(Zoom(), 0);
    GoFree();
    // Free mode brings back its own last zoom of 1, not the start factor of 0.5.
    EXPECT_NEAR(Zoom(), 1, 0.002);
}

TEST_F(CamControlTest, TheRigTakesOnlyWhatItsTypeAndLockAllow) {
    struct Case {
        CamType type;
        bool locked, moves, turns, widens;
    };
    auto& rig = At("Rig").Require<CamInterface>();
    for (const Case& c :
         {Case{CamType::free, false, true, true, true}, Case{CamType::orbit, false, false, true, true},
          Case{CamType::fix, false, false, false, true}, Case{CamType::free, true, false, false, false}}) {
        // Without this reset, the pose left by the case before could pass for a result of this
        // one.
        At("Rig").ResetLocalPose();
        rig.cam->fieldOfView = 50;
        rig.type = c.type;
        rig.locked = c.locked;
        CamControl::SetMode(CamMode::fix, Vec3(1, 0, 0), Vec3(0, 90, 0), 70, 0);
        EXPECT_EQ(rig.Position().x == 1, c.moves);
        EXPECT_EQ(rig.Rotation().y > 89, c.turns);
        EXPECT_EQ(rig.Fov() == 70, c.widens);
    }
}

} // namespace
} // namespace vetora
