#include "minigames/ultrasound/MinigameUltrasonic.h"

#include "minigames/devices/ScannerRoom.h"
#include "minigames/ultrasound/MinigameUltrasonicTarget.h"
#include "support/LogCapture.h"

namespace vetora {
namespace {

class Ultrasound : public ScannerRoom {
protected:
    /// A patient with a heart disease at its first scan.
    MinigameUltrasonic& Start(const Species& species, DiseaseID disease = DiseaseID::C_heartdisease, int phase = 2) {
        MinigameUltrasonic& game =
            ScannerRoom::Start<MinigameUltrasonic>(species, disease, phase, TherapyID::ultrasonic, "ultrasound");
        Run(1.2F);
        return game;
    }
    /// The screen point of a probe direction on the touch plane.
    static Vec2 At(const MinigameUltrasonic& game, float direction) {
        return OnScreenOf(*game.objPlane, {0, direction / 2, 0});
    }
    /// The monitor's turn about the viewing axis, from −180 to 180 degrees.
    static float Turn(const MinigameUltrasonic& game) {
        const float z = game.monitorImage->LocalEuler().z;
        return z > 180 ? z - 360 : z;
    }
    /// Presses on the plane, turns the probe to the direction, holds it on the body for a while, and lifts.
    void Scan(const MinigameUltrasonic& game, float from, float to, float hold = 0.6F) {
        finger.Press(At(game, from));
        Run(hold);
        finger.MoveTo(At(game, to), 6);
        Run(0.1F);
        finger.Lift();
        Run(0.5F);
    }
};

// The probe comes in, lowers with the finger and shows the moving picture; lifting it with the picture upright
// passes, on the smallest and the largest patient.
TEST_F(Ultrasound, AnUprightPicturePassesOnTheSmallestAndTheLargestPatient) {
    for (const Species& species : {cat, bear}) {
        MinigameUltrasonic& game = Start(species);
        const int phase = patient->diseasePhase();
        ASSERT_EQ(game.phase, MinigamePhase::waitForPlayer) << "the probe has come in";
        EXPECT_EQ(game.curDataset->symptom, Symptom::ultrasonic_heart_bad);
        EXPECT_EQ(game.curDataset->dockingPosition, AnimalObjectPosition::chest);
        // Straight, or turned the wrong way: the picture stays crooked and the scan goes on.
        Scan(game, 0, 0);
        EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);
        Scan(game, 0, 0.9F);
        EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);

        finger.Press(At(game, 0));
        Run(0.6F);
        EXPECT_TRUE(game.probeDown);
        EXPECT_TRUE(game.noise->IsActive());
        EXPECT_TRUE(game.curTarget->play);
        const int frame = game.curTarget->frame;
        finger.MoveTo(At(game, -game.targetDirection), 6);
        Run(0.5F);
        EXPECT_GT(game.curTarget->frame, frame) << "the picture moves while the probe is down";
        EXPECT_NEAR(Turn(game), 0, 3);
        finger.Lift();
        EXPECT_FALSE(game.probeDown);
        Run(0.5F);
        EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval);
        EXPECT_TRUE(RunUntilFinished(6)) << species.look;
        EXPECT_EQ(patient->diseasePhase(), phase + 1);
        Dismiss();
    }
}

// The monitor turns by (direction + probe direction) × −150 degrees; the test counts the direction as the probe
// rises, with its bound, and only that of the moment of lifting.
TEST_F(Ultrasound, OnlyTheDirectionAtTheLiftCounts) {
    MinigameUltrasonic& game = Start(cat);
    game.targetDirection = 0.4F;
    finger.Press(At(game, 0));
    Run(0.6F);
    finger.MoveTo(At(game, 0.2F), 4);
    EXPECT_NEAR(Turn(game), -90, 3);
    finger.MoveTo(At(game, -0.4F), 4);
    EXPECT_NEAR(Turn(game), 0, 3);
    finger.MoveTo(At(game, 0.2F), 4);
    finger.Lift();
    Run(0.5F);
    EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer) << "upright once, crooked at the lift";
    EXPECT_TRUE(game.monitorImage->IsActive()) << "the picture stays, frozen";
    EXPECT_FALSE(game.curTarget->play);
    // A short tap lowers and raises the probe; the test runs with its direction once the probe is up.
    game.targetDirection = 0.6F;
    finger.Press(At(game, -0.95F));
    finger.Lift();
    EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);
    Run(0.8F);
    EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval) << "|0.6 − 0.95| is within the range";
}

// The probe's sound starts as it touches and fades over half a second once it rises.
TEST_F(Ultrasound, TheProbeSoundFadesAfterTheLift) {
    MinigameUltrasonic& game = Start(cat);
    finger.Press(At(game, 0));
    Run(0.6F);
    EXPECT_TRUE(game.audio->IsPlaying());
    EXPECT_EQ(game.audio->Volume(), 1);
    finger.Lift();
    Run(0.25F);
    EXPECT_NEAR(game.audio->Volume(), 0.5F, 0.05F);
    Run(0.3F);
    EXPECT_FALSE(game.audio->IsPlaying());
}

// Every condition has its picture at its own place, a sore hind leg on the hind leg; a symptom that none has falls back
// to the first, with a message.
TEST_F(Ultrasound, EachConditionFindsItsPicture) {
    struct Row {
        DiseaseID disease;
        int phase;
        Symptom symptom;
        AnimalObjectPosition place;
    };
    for (const Row& row :
         {Row{DiseaseID::G_gastritis, 1, Symptom::ultrasonic_gastritis_bad, AnimalObjectPosition::stomach},
          Row{DiseaseID::G_gastritis, 4, Symptom::ultrasonic_gastritis_good, AnimalObjectPosition::stomach},
          Row{DiseaseID::H_tornmuscle_fore, 1, Symptom::ultrasonic_torn_muscle_bad, AnimalObjectPosition::leg_fore},
          Row{DiseaseID::H_tornmuscle_hind, 1, Symptom::ultrasonic_torn_muscle_bad, AnimalObjectPosition::leg_hind},
          Row{DiseaseID::C_heartdisease, 5, Symptom::ultrasonic_heart_good, AnimalObjectPosition::chest}}) {
        MinigameUltrasonic& game = Start(cat, row.disease, row.phase);
        EXPECT_EQ(game.curDataset->symptom, row.symptom);
        EXPECT_TRUE(game.curDataset->targetObject->IsActiveSelf());
        EXPECT_EQ(game.dockingTarget->GetObject().Get<AnimalObject>()->position, row.place);
        Dismiss();
    }
    LogCapture log;
    MinigameUltrasonic& game = Start(cat, DiseaseID::D_flea, 0);
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("MinigameUltrasonic: No Sprite found for ")));
    EXPECT_EQ(game.curDataset, &game.datasets.front());
    MinigameManager::OnBack();
    Step();
}

// Closing reports failure until the picture was upright, and success from then on.
TEST_F(Ultrasound, ClosingInEachPhase) {
    ScannerRoom::Start<MinigameUltrasonic>(cat, DiseaseID::C_heartdisease, 2, TherapyID::ultrasonic, "ultrasound");
    EXPECT_EQ(MinigameManager::activeGame->phase, MinigamePhase::waitForPlacement);
    MinigameManager::OnBack();
    Step();
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(patient->diseasePhase(), 2) << "closed while the probe came in";
    Dismiss();
    for (const bool upright : {false, true}) {
        MinigameUltrasonic& game = Start(cat);
        const int phase = patient->diseasePhase();
        if (upright)
            Scan(game, 0, -game.targetDirection);
        EXPECT_EQ(game.phase, upright ? MinigamePhase::waitForRemoval : MinigamePhase::waitForPlayer);
        MinigameManager::OnBack();
        Step();
        EXPECT_FALSE(MinigameManager::activeGame);
        EXPECT_EQ(patient->diseasePhase(), upright ? phase + 1 : phase);
        Dismiss();
    }
}

// The close view of every place that a picture docks at is clear for every kind of patient.
TEST_F(Ultrasound, TheViewIsClearForEveryFamily) {
    for (const Species& species : everyFamily)
        for (const auto& [disease, phase] :
             {std::pair{DiseaseID::C_heartdisease, 2}, std::pair{DiseaseID::G_gastritis, 1},
              std::pair{DiseaseID::H_tornmuscle_fore, 1}, std::pair{DiseaseID::H_tornmuscle_hind, 1}}) {
            MinigameUltrasonic& game = Start(species, disease, phase);
            ExpectClearView(*game.objPlane);
            Dismiss();
        }
}

} // namespace
} // namespace vetora
