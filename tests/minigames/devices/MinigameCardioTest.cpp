/*
 * Plays the treadmill heart check as a player would, pressing the 3D buttons at the spot where the
 * camera shows them. Start admits a patient, moves its disease on to the right phase and opens the
 * game; the tests then push start, speed and stop and wait out the climbs between levels. Time
 * passes only through Step and Run, so a state is read after the frames that bring it about. The
 * later tests leave the game early, hold the monitor against the HUD at several widths and watch
 * the help hand.
 */
#include "minigames/cardio/MinigameCardio.h"

#include "core/diseases/DiseaseID.h"
#include "core/diseases/Symptom.h"
#include "core/patients/AnimalExtension.h"
#include "device/Preferences.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/ui/Rect.h"
#include "minigames/SimpleHelpScreen.h"
#include "minigames/devices/DeviceRoom.h"
#include "support/LogCapture.h"

#include <algorithm>

namespace vetora {
namespace {

class Cardio : public DeviceRoom {
protected:
    // The game handed back is the manager's active one, read one frame after the start. The
    // patient is kept in the fixture so that a test can still inspect it when the game has gone.
    MinigameCardio& Start(std::string_view look, AnimalCertificate certificate, AnimalClass family,
                          DiseaseID disease = DiseaseID::P_cardiogram) {
        patient = &Admit(look, certificate, family, disease, "cardio");
        // The heart check is the step after the examination.
        patient->saveData().diseasePhase = 1;
        EXPECT_TRUE(MinigameManager::StartMinigame(TherapyID::cardiogram));
        Step();
        return *dynamic_cast<MinigameCardio*>(game());
    }
    // This overload hides the base's Push for objects, so the call inside has to name DeviceRoom.
    void Push(const Button3D& button) { DeviceRoom::Push(button.GetObject()); }
    /// Waits for the climb to the current level.
    void Climb(const MinigameCardio& cardio) { Run(cardio.timeForLevel + .2F); }

    /// Start, three speed levels and stop, through the scene's pointer.
    void Complete(std::string_view look, AnimalCertificate certificate, AnimalClass family) {
        MinigameCardio& cardio = Start(look, certificate, family);
        // ASSERT leaves only this void helper, before any button is pushed on a game that is not
        // ready.
        ASSERT_EQ(cardio.phase, MinigamePhase::waitForPlayer);
        Push(*cardio.btnStart);
        EXPECT_EQ(cardio.currentLevel, 1);
        EXPECT_TRUE(cardio.aniTreadmill->IsPlaying());
        // Start gave level 1, so three presses lead through 2 and 3 to level 4. Each press waits
        // for the climb before it, as the speed button has to be back to normal to take it.
        for (int press = 0; press < 3; ++press) {
            Climb(cardio);
            ASSERT_EQ(cardio.btnSpeed->state, Button3DState::normal);
            Push(*cardio.btnSpeed);
        }
        // The fourth level needs its own climb before the pulse can be judged: green, and strictly
        // between pulseMin and pulseMax.
        Climb(cardio);
        EXPECT_EQ(cardio.btnStop->state, Button3DState::normal);
        EXPECT_EQ(cardio.txtPulse->GetColor(), MinigameCardio::green);
        EXPECT_LT(cardio.currentPulse, cardio.pulseMax);
        EXPECT_GT(cardio.currentPulse, cardio.pulseMin);
        Push(*cardio.btnStop);
        // Push runs two frames, in which the game may already have moved beyond waitForRemoval,
        // hence the comparison by order of the phases.
        EXPECT_GE(cardio.phase, MinigamePhase::waitForRemoval);
        Run(4);
        EXPECT_EQ(game(), nullptr);
    }

    AnimalData* patient = nullptr;
};

TEST_F(Cardio, ALevelledRunOnTheTreadmillCompletesTheCheckOnASmallPatient) {
    Complete("cat", AnimalCertificate::cat, AnimalClass::small_cat);
}

TEST_F(Cardio, ALevelledRunOnTheTreadmillCompletesTheCheckOnALargePatient) {
    Complete("horse", AnimalCertificate::horse, AnimalClass::small_horse);
}

TEST_F(Cardio, AWeakHeartTurnsTheDisplayRedAndStopsAtTheFourthLevel) {
    MinigameCardio& cardio =
        Start("labrador", AnimalCertificate::labrador, AnimalClass::large_dog, DiseaseID::C_heartdisease);
    Push(*cardio.btnStart);
    // The pushes come at levels 1, 2 and 3. The display is yellow after the third climb and red
    // after the fourth, where a healthy patient in Complete still shows green.
    for (int level = 1; level < 4; ++level) {
        Climb(cardio);
        if (level == 3) {
            EXPECT_EQ(cardio.txtPulse->GetColor(), MinigameCardio::yellow);
        }
        Push(*cardio.btnSpeed);
    }
    Climb(cardio);
    EXPECT_EQ(cardio.txtPulse->GetColor(), MinigameCardio::red);
    EXPECT_EQ(cardio.btnStop->state, Button3DState::normal);
    // At the fourth level stop is the only way on: it is ready while speed can no longer be
    // pressed.
    EXPECT_EQ(cardio.btnSpeed->state, Button3DState::deactivated);
}

TEST_F(Cardio, WrongButtonsAndAPressLetGoElsewhereDoNothing) {
    MinigameCardio& cardio = Start("cat", AnimalCertificate::cat, AnimalClass::small_cat);
    // Before the start the level is 0, and neither of these two buttons may raise it.
    Push(*cardio.btnStop);
    Push(*cardio.btnSpeed);
    EXPECT_EQ(cardio.currentLevel, 0);
    // Let go beside it, the start stays pressed until a later release over it.
    finger.Press(OnScreen(cardio.btnStart->GetObject()));
    // This frame lets the button take the press while the finger is still over it; only then does
    // the finger slide away.
    Step();
    finger.MoveTo(Vec2(10, 10));
    finger.Lift();
    Step();
    EXPECT_EQ(cardio.btnStart->state, Button3DState::pressed);
    EXPECT_EQ(cardio.currentLevel, 0);
    Push(*cardio.btnStart);
    EXPECT_EQ(cardio.currentLevel, 1);
    // Half a minute without input must not end the check: it goes on waiting for the stop.
    Run(30);
    EXPECT_EQ(cardio.phase, MinigamePhase::waitForPlayer);
}

TEST_F(Cardio, ClosingBeforeTheStopEndsTheGameAndStopsTheTreadmill) {
    MinigameCardio& cardio = Start("cat", AnimalCertificate::cat, AnimalClass::small_cat);
    Push(*cardio.btnStart);
    Run(1);
    MinigameManager::OnBack();
    Step();
    EXPECT_EQ(game(), nullptr);
    // The treadmill is looked up through the room, since the game that drove it is no longer
    // active.
    EXPECT_FALSE(
        RoomOf("cardio").GetSpecialObjectComponent<ClipPlayer>(SpecialObjectType::cardioTreadmill)->IsPlaying());
}

TEST_F(Cardio, ATeleportAwayGivesThePatientItStartedWithItsWalkBackAndTakesTheSensorOff) {
    MinigameCardio& cardio = Start("cat", AnimalCertificate::cat, AnimalClass::small_cat);
    Push(*cardio.btnStart);
    Push(*cardio.btnSpeed);
    // The sensor is found before the teleport, so that the checks afterwards look at the very same
    // extension of this patient.
    const auto sensor = std::ranges::find_if(patient->extensions(), [](const Ref<AnimalExtension>& extension) {
        return extension->type() == Symptom::cardio_sensor;
    });
    ASSERT_NE(sensor, patient->extensions().end());
    EXPECT_TRUE((*sensor)->GetObject().IsActive());
    // The view has gone to another room by the time the overlay covers the screen.
    Room::selected = &RoomOf("examination");
    MinigameManager::OnTeleportFromMinigame();
    Step();
    EXPECT_EQ(game(), nullptr);
    EXPECT_FALSE((*sensor)->GetObject().IsActive());
    // The animator's "speed" parameter and its own Speed() are separate values, and both have to
    // be back at 1 for the walk.
    const auto& animator = patient->GetObject().Require<Animator>();
    EXPECT_EQ(animator.GetFloat("speed"), 1);
    EXPECT_EQ(animator.Speed(), 1);
}

TEST_F(Cardio, TheMonitorStaysClearOfTheReportAndTheHelpersAtEveryWidth) {
    // The clinic's screen as it stands beside a game: tucked away but for the report and the helpers in the corner.
    // Once in, it counts a session, and finds no news in this small world.
    const device::Preferences preferences;
    const LogCapture log;
    Object& hud = Build("object hud\n  instance ui/ingame/hud");
    hud.Find("Hud/Offers")->SetActive(false);
    Step();
    auto& layout = hud.Find("Hud")->Require<Animator>();
    layout.SetBool("show", true);
    layout.SetBool("min", true);
    const MinigameCardio& cardio = Start("labrador", AnimalCertificate::labrador, AnimalClass::large_dog);
    const Object& frame = *cardio.dockingPoint->Find("Monitor/Frame");
    const ModelBounds box = frame.Require<Model>().Data().bounds;
    for (const int width : {960, 1280, 1680}) {
        // At a height of 720 the widths give 4:3, 16:9 and 21:9. The second that follows gives the
        // HUD and the camera time to settle before anything is measured.
        screen.Resize(width, 720);
        Run(1);
        // The box starts inside out, so the first corner sets both its min and its max.
        Box2 monitor{Vec2(1e6F), Vec2(-1e6F)};
        // All eight corners are projected, because under a perspective camera any of them may be
        // the outermost on the screen.
        for (const float x : {box.min.x, box.max.x})
            for (const float y : {box.min.y, box.max.y})
                for (const float z : {box.min.z, box.max.z}) {
                    const Vec2 corner(CamControl::GetCamera().WorldToScreen(frame.ToWorld({x, y, z})));
                    monitor = {glm::min(monitor.min, corner), glm::max(monitor.max, corner)};
                }
        EXPECT_GE(monitor.min.x, 0) << width;
        EXPECT_LE(monitor.max.x, static_cast<float>(width)) << width;
        for (const char* button : {"Hud/Buttons/Helper", "Hud/Buttons/Report"})
            EXPECT_TRUE(monitor.Intersection(hud.Find(button)->Require<Rect>().ScreenBounds()).IsEmpty())
                << button << " at " << width;
    }
}

// Traces the idle time: 3.2 seconds exceed the three needed. After the start, the wait ends half a
// second before the climb does; the next 3.8 seconds cover that half, three idle seconds and a
// margin of 0.3.
TEST_F(Cardio, TheHandShowsTheButtonToPressAfterThreeIdleSecondsAndNotDuringAClimb) {
    MinigameCardio& cardio = Start("cat", AnimalCertificate::cat, AnimalClass::small_cat);
    const Object& hand = *world.Find("Scene/Minigame/Screens/Cardiogram/Hand");
    Run(3.2F);
    EXPECT_TRUE(hand.IsActiveSelf());
    Push(*cardio.btnStart);
    EXPECT_FALSE(hand.IsActiveSelf());
    Run(cardio.timeForLevel - .5F);
    EXPECT_FALSE(hand.IsActiveSelf()) << "no help while the pulse climbs";
    Run(3.8F);
    EXPECT_TRUE(hand.IsActiveSelf());
    // The same hand now points from the speed button's anchor, the next button to press.
    EXPECT_EQ(dynamic_cast<SimpleHelpScreen*>(cardio.screen())->anchorStart.Get(), cardio.helpAnchorSpeed.Get());
}

} // namespace
} // namespace vetora
