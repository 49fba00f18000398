/*
 * Checks the conventions the engine's mathematics relies on: directions of rotation, rounding,
 * random ranges and the mapping between window and screen. Exact results are compared directly,
 * and rotations within a small distance.
 */
#include "engine/base/Math.h"

#include "engine/base/Random.h"
#include "engine/runtime/Screen.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace vetora {
namespace {

TEST(Math, YawTurnsFromZTowardsXAndPitchLooksDown) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * forwardAxis, rightAxis), 1e-5F);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * forwardAxis, -upAxis), 1e-5F);
    // The direction is as steep as it is wide, both the square root of 2, so the pitch is 45. The
    // yaw of -45 comes out as 315.
    EXPECT_LT(glm::distance(ToEuler(LookRotation({-1, -std::sqrt(2.F), 1})), Vec3(45, 315, 0)), 1e-3F);
    // Looking along the up axis leaves no sideways direction to derive, so it needs care of its
    // own.
    EXPECT_LT(glm::distance(LookRotation(upAxis) * forwardAxis, upAxis), 1e-5F);
}

TEST(Math, EulerAnglesRoundTrip) {
    // At a pitch of 90 yaw and roll turn about the same axis, so the last case can only come back
    // with a roll of 0.
    for (const Vec3 angles : {Vec3(0), Vec3(30, 200, 0), Vec3(350, 10, 45), Vec3(89, 180, 300), Vec3(90, 40, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01F) << angles.x << " " << angles.y;
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(0.5F), 0);
    EXPECT_EQ(RoundToInt(1.5F), 2);
    EXPECT_EQ(RoundToInt(-2.5F), -2);
    // Converting such a float directly would be undefined in C++.
    EXPECT_EQ(CeilToInt(std::numeric_limits<float>::infinity()), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Random, IntegerDrawsExcludeTheTop) {
    RandomStream stream(7);
    std::set<int> drawn;
    // With a fixed seed the 200 draws are the same in each run.
    for (int i = 0; i < 200; ++i)
        drawn.insert(stream.Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(stream.Range(3, 3), 3);
}

TEST(Screen, KeepsItsHeightAndGetsBarsBeyondTheSupportedShapes) {
    Screen screen(1920, 1080);
    EXPECT_EQ(Screen::Size(), Vec2(1280, 720));
    // Window y grows downwards and screen y upwards, so the top right corner maps to full height.
    EXPECT_EQ(screen.FromWindow({1920, 0}), Vec2(1280, 720));

    screen.Resize(800, 800);
    EXPECT_EQ(Screen::Size(), Vec2(960, 720));
    // A square window is narrower than the 4:3 limit, so the picture is 800 by 600 with bars of
    // 100 above and below.
    EXPECT_EQ(screen.Viewport(), (Box2{{0, 100}, {800, 700}}));
    EXPECT_EQ(screen.FromWindow({0, 700}), Vec2(0, 0));
}

} // namespace
} // namespace vetora
