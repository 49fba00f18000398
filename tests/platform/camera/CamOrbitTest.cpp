/*
 * Lets CamOrbit take the camera off its rig, circle a centre, blend towards another pose and give
 * the camera back as it was. SetCenter has to come first; ReleaseCam(true) restores parent, pose
 * and field of view, and a second release changes nothing.
 */
#include "platform/camera/CamOrbit.h"

#include "platform/camera/RigTest.h"

namespace vetora {
namespace {

using CamOrbitTest = RigTest;

TEST_F(CamOrbitTest, BorrowsTheCameraCirclesBlendsAndHandsItBack) {
    EXPECT_EQ(CamOrbit::GetCurrentPosition().fov, 50);
    const Object& eye = At("Eye");
    CamOrbit::SetCenter({1, 1, 1}, {4, 8, 6}, noRotation, CamControl::GetCamera());
    CamOrbit::SetRot(0, 0);
    EXPECT_THAT(eye.Position(), IsAt(3, 1, 1));
    EXPECT_THAT(eye.Forward(), IsAt(-1, 0, 0));
    CamOrbit::AddRot(1.25F, 0);
    EXPECT_THAT(eye.Position(), IsAt(1, 1, -2));
    // Half of the size (4, 8, 6) is the radius along each axis. The eye ends 60 degrees up: y is 1
    // + 4 * 0.86603 = 4.4641 and z is 1 - 3 * 0.5 = -0.5.
    CamOrbit::AddRot(0, 1);
    EXPECT_THAT(eye.Position(), IsAt(1, 4.4641, -0.5));

    CamOrbit::SetRot(0, 0);
    CamOrbit::FreezeLerpStart();
    CamOrbit::LerpToTarget({Vec3(5, 1, 1), noRotation, 20}, 0.5F);
    EXPECT_THAT(eye.Position(), IsAt(4, 1, 1));
    EXPECT_EQ(CamControl::GetCamera().fieldOfView, 30);

    CamOrbit::ReleaseCam(true);
    CamOrbit::ReleaseCam(true);
    EXPECT_EQ(eye.Parent(), &At("Rig"));
    EXPECT_THAT(eye.Position(), IsAt(0, 10, 0));
    EXPECT_THAT(eye.Forward(), IsAt(0, 0, 1));
    EXPECT_EQ(CamControl::GetCamera().fieldOfView, 60);
}

TEST_F(CamOrbitTest, ASecondCentreDoesNotMakeItForgetWhereTheCameraBelongs) {
    // The second SetCenter finds the camera already borrowed; noting its parent afresh there would
    // lose the rig.
    for (const float x : {1.F, 2.F})
        CamOrbit::SetCenter({x, 0, 0}, Vec3(4), noRotation, CamControl::GetCamera());
    CamOrbit::ReleaseCam(true);
    EXPECT_EQ(At("Eye").Parent(), &At("Rig"));
    EXPECT_EQ(CamControl::GetCamera().fieldOfView, 60);
}

} // namespace
} // namespace vetora
