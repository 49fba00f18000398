/*
 * Steers the x-ray head over a patient's leg by holding the direction keys on the screen, then
 * takes the picture with the scan key. Steer closes the gap between light and target one world
 * axis at a time, and the scan counts only while sensorAtPosition holds. Around that full run, the
 * tests check the ends of the travel, losing the target again, a room without its unit and the
 * help hand.
 */
#include "minigames/xray/MinigameXRay.h"

#include "core/diseases/DiseaseID.h"
#include "minigames/SimpleHelpScreen.h"
#include "minigames/devices/DeviceRoom.h"
#include "support/LogCapture.h"

#include <cmath>
#include <stdexcept>

namespace vetora {
namespace {

class XRay : public DeviceRoom {
protected:
    MinigameXRay& Start(std::string_view look, AnimalCertificate certificate, AnimalClass family,
                        DiseaseID disease = DiseaseID::H_fracture_fore) {
        patient = &Admit(look, certificate, family, disease, "xray");
        // The x-ray is the step after the examination.
        patient->saveData().diseasePhase = 1;
        EXPECT_TRUE(MinigameManager::StartMinigame(TherapyID::xray));
        Step();
        return *dynamic_cast<MinigameXRay*>(game());
    }
    // A reference must come back, so a missing type throws and fails the test there.
    Button3D& Key(const MinigameXRay& xray, Button3DType type) {
        for (const Ref<Button3D>& button : xray.buttons)
            if (button->type == type)
                return *button;
        throw std::logic_error("no key");
    }
    /// Across the floor, from the light to the target along one axis of the world.
    static float Gap(const MinigameXRay& xray, int axis) {
        // Axis 0 is x and axis 2 is z; the height, axis 1, plays no part. A negative gap means
        // that the target lies further towards the negative end than the light.
        return xray.target->Position()[axis] - xray.projector->Position()[axis];
    }
    /// Holds the key that brings the head nearer along the axis until it has passed the target.
    void Steer(MinigameXRay& xray, int axis) {
        // The sign of the first gap picks the key and also ends the hold. With a gap of -0.4 on x,
        // xray_right moves the head towards -x until the gap is no longer negative.
        const float before = Gap(xray, axis);
        // The travels run from +x to -x and from +z to -z of the room as their times grow.
        const Button3DType type = axis == 0 ? (before < 0 ? Button3DType::xray_right : Button3DType::xray_left)
                                            : (before < 0 ? Button3DType::xray_forward : Button3DType::xray_backward);
        finger.Press(OnScreen(Key(xray, type).GetObject()));
        // The limit of 600 frames ends the loop if the head stops short of the target. The head
        // finishes slightly past it, so sensorAtPosition has to tolerate that overshoot.
        for (int frame = 0; frame < 600 && std::signbit(Gap(xray, axis)) == std::signbit(before); ++frame)
            Step();
        finger.Lift();
        Step();
    }
    void Scan(MinigameXRay& xray) { Push(xray.scanButton->GetObject()); }
    void Complete(std::string_view look, AnimalCertificate certificate, AnimalClass family) {
        MinigameXRay& xray = Start(look, certificate, family);
        ASSERT_EQ(xray.phase, MinigamePhase::waitForPlayer);
        EXPECT_EQ(xray.curDataset->targetPosition, AnimalObjectPosition::leg_fore);
        EXPECT_EQ(xray.picture->GetSprite(), xray.curDataset->photo);
        // A scan before any steering must leave the phase as it was.
        Scan(xray);
        EXPECT_EQ(xray.phase, MinigamePhase::waitForPlayer) << "the scan key waits for the green light";
        // Both axes have to be lined up before the sensor reports its position; the order matches
        // x first, then z.
        Steer(xray, 0);
        Steer(xray, 2);
        ASSERT_TRUE(xray.sensorAtPosition);
        EXPECT_EQ(xray.scanButton->state, Button3DState::normal);
        Scan(xray);
        EXPECT_EQ(xray.phase, MinigamePhase::waitForPicture);
        Run(6);
        EXPECT_EQ(game(), nullptr);
    }

    AnimalData* patient = nullptr;
};

TEST_F(XRay, SteeringTheHeadOverTheLegAndScanningCompletesOnASmallPatient) {
    Complete("cat", AnimalCertificate::cat, AnimalClass::small_cat);
}

TEST_F(XRay, SteeringTheHeadOverTheLegAndScanningCompletesOnALargePatient) {
    Complete("bear_polar", AnimalCertificate::bear, AnimalClass::large_bear);
}

TEST_F(XRay, TheHeadStopsAtTheEndOfItsTravelAndSlidingOffAKeyLetsItGo) {
    MinigameXRay& xray = Start("cat", AnimalCertificate::cat, AnimalClass::small_cat);
    // Left and backward run against the growing travel times, so a second on each has to end at
    // exactly 0. The y of currentPosition belongs to the world's z.
    finger.Press(OnScreen(Key(xray, Button3DType::xray_left).GetObject()));
    Run(1);
    EXPECT_EQ(xray.currentPosition.x, 0);
    finger.Lift();
    Step();
    finger.Press(OnScreen(Key(xray, Button3DType::xray_backward).GetObject()));
    Run(1);
    EXPECT_EQ(xray.currentPosition.y, 0);
    // The finger stays down while it slides from one key to another and then off both, which has
    // to clear lastButton without a release.
    finger.MoveTo(OnScreen(Key(xray, Button3DType::xray_forward).GetObject()), 5);
    Step();
    finger.MoveTo(Vec2(20, 20), 5);
    EXPECT_EQ(xray.lastButton, Button3DType::undef);
    // With the finger still held down beside the keys, a whole second may not move the head at
    // all.
    const Vec2 held = xray.currentPosition;
    Run(1);
    EXPECT_EQ(xray.currentPosition, held);
    finger.Lift();
    Step();
}

TEST_F(XRay, LeavingTheTargetTakesTheScanAwayAgain_AndClosingBeforeTheScanFails) {
    MinigameXRay& xray = Start("cat", AnimalCertificate::cat, AnimalClass::small_cat);
    Steer(xray, 0);
    Steer(xray, 2);
    ASSERT_TRUE(xray.sensorAtPosition);
    // One second to the left carries the head off the target again, and the scan key must go back
    // to deactivated.
    finger.Press(OnScreen(Key(xray, Button3DType::xray_left).GetObject()));
    Run(1);
    finger.Lift();
    Step();
    EXPECT_FALSE(xray.sensorAtPosition);
    EXPECT_EQ(xray.scanButton->state, Button3DState::deactivated);
    Scan(xray);
    EXPECT_EQ(xray.phase, MinigamePhase::waitForPlayer);
    MinigameManager::OnBack();
    Step();
    EXPECT_EQ(game(), nullptr);
}

TEST_F(XRay, ARoomWithoutItsUnitClosesTheGameAsNotDone) {
    Room& room = RoomOf("xray");
    patient = &Admit("cat", AnimalCertificate::cat, AnimalClass::small_cat, DiseaseID::H_fracture_fore, "xray");
    // Admit furnishes the room itself, so the unit can only be taken out afterwards. Start is not
    // used here because it expects a running game to return.
    room.SetDecoVariation(0, 0, false);
    Step();
    // Capturing begins just before the start, so the expected error comes from the attempt to run
    // the game.
    LogCapture log;
    MinigameManager::StartMinigame(TherapyID::xray);
    Step();
    EXPECT_EQ(game(), nullptr);
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("the x-ray cannot run")));
}

TEST_F(XRay, TheHandPointsAtTheKeysUntilTheLightIsGreenAndThenAtTheScanKey) {
    MinigameXRay& xray = Start("cat", AnimalCertificate::cat, AnimalClass::small_cat);
    auto& help = *dynamic_cast<SimpleHelpScreen*>(xray.screen());
    Run(3.2F);
    EXPECT_TRUE(world.Find("Scene/Minigame/Screens/Xray/Hand")->IsActiveSelf());
    Steer(xray, 0);
    Steer(xray, 2);
    ASSERT_TRUE(xray.sensorAtPosition);
    // Once the light is green the help changes both its anchor and its object: HandPress appears
    // at the scan key in place of Hand.
    EXPECT_EQ(help.anchorStart.Get(), xray.helpAnchorReady.Get());
    EXPECT_TRUE(xray.useAlternateHelpObject);
    Run(3.2F);
    EXPECT_TRUE(world.Find("Scene/Minigame/Screens/Xray/HandPress")->IsActiveSelf());
}

} // namespace
} // namespace vetora
