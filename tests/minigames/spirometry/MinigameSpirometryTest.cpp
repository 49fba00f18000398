#include "minigames/spirometry/MinigameSpirometry.h"

#include "minigames/devices/ScannerRoom.h"
#include "support/LogCapture.h"

namespace vetora {
namespace {

class Spirometry : public ScannerRoom {
protected:
    /// A patient with pneumonia at its breathing test, or a healthy one at its check-up.
    MinigameSpirometry& Start(const Species& species, bool sick) {
        return ScannerRoom::Start<MinigameSpirometry>(species, sick ? DiseaseID::I_pneumonia : DiseaseID::P_spirometry,
                                                      sick ? 2 : 1, TherapyID::spirometry, "cardio");
    }
    /// The screen point of a value on the slider's plane.
    static Vec2 At(const MinigameSpirometry& game, float value) {
        return OnScreenOf(*game.objPlane, {0, value - 0.5F, 0});
    }
    /// Presses on the plane at `from`, slides to `to` and lifts.
    void Slide(const MinigameSpirometry& game, float from, float to) {
        finger.Press(At(game, from));
        finger.MoveTo(At(game, to), 8);
        finger.Lift();
    }
};

// The finger sets the level it reads; only a release close to it passes, and the patient's step is done.
TEST_F(Spirometry, ReadingTheLevelPassesOnTheSmallestAndTheLargestPatient) {
    for (const Species& species : {cat, bear})
        for (const bool sick : {true, false}) {
            MinigameSpirometry& game = Start(species, sick);
            const int phase = patient->diseasePhase();
            EXPECT_EQ(game.hasPneumonia, sick);
            EXPECT_EQ(game.targetValue == game.targetValueGood, !sick) << species.look;
            EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);
            // A wrong level, beside the plane, or never touched: the game waits.
            Slide(game, 0.1F, game.targetValue > 0.5F ? game.targetValue - 0.2F : game.targetValue + 0.2F);
            EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);
            finger.Press(Vec2(20, 20));
            finger.MoveBy({0, 200}, 5);
            finger.Lift();
            EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);

            Slide(game, 0.1F, game.targetValue + 0.01F);
            EXPECT_NEAR(game.currentValue, game.targetValue + 0.01F, 0.01F);
            EXPECT_NEAR(game.animationSlider->NormalizedTime(), game.currentValue, 1e-4F);
            EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval);
            EXPECT_TRUE(RunUntilFinished(6)) << species.look;
            EXPECT_EQ(patient->diseasePhase(), phase + 1) << species.look;
            Dismiss();
        }
}

// The plane is one unit high: its lower edge is 0, its upper one 1; the comparison with the level is strict.
TEST_F(Spirometry, ThePlaneMapsToTheScaleAndTheRangeIsStrict) {
    MinigameSpirometry& game = Start(cat, true);
    game.targetValue = 0.5F;
    game.targetRange = 0.25F;
    for (const float value : {0.F, 0.5F, 1.F}) {
        finger.Press(At(game, value));
        EXPECT_NEAR(game.currentValue, value, 0.01F);
        EXPECT_TRUE(game.dragActive);
        finger.MoveBy({0, 0});
        game.currentValue = 0.1F;
        finger.Lift();
    }
    EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);
    game.currentValue = 0.75F;
    game.SetDrag(false);
    EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer) << "a release exactly the range away fails";
    game.currentValue = 0.7F;
    game.SetDrag(false);
    EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval);
}

// Every breath of the patient plays the ball's clip of the reading, also while the finger is down.
TEST_F(Spirometry, EveryBreathLiftsTheBall) {
    MinigameSpirometry& game = Start(bear, false);
    EXPECT_EQ(game.ballAniName, game.clipGood.Name());
    int flights = 0;
    bool was = false;
    for (int frame = 0; flights < 2 && frame < 600; ++frame, was = game.animationBall->IsPlaying()) {
        Step();
        flights += game.animationBall->IsPlaying() && !was ? 1 : 0;
    }
    EXPECT_EQ(flights, 2) << "the breathing state reports each breath";
    finger.Press(At(game, 0.3F));
    game.animationBall->Stop();
    game.OnAnimalEvent(AnimalAnimEventType::spirometry);
    EXPECT_TRUE(game.animationBall->IsPlaying());
    EXPECT_EQ(game.animationBall->CurrentClip(), game.clipGood.Get());
    finger.Lift();
}

// Each reading of the sick lung can come up, the last one of the list as well as the first.
TEST_F(Spirometry, EveryReadingCanComeUp) {
    /// Draws the lowest or the highest whole number that a range allows.
    class EdgeDice final : public Random {
    public:
        explicit EdgeDice(bool highest) : Random(0), highest(highest) {}

    private:
        int DrawInt(int low, int high) override { return highest && high > low ? high - 1 : low; }
        bool highest;
    };
    for (const bool highest : {false, true}) {
        const EdgeDice dice(highest);
        MinigameSpirometry& game = Start(cat, true);
        ASSERT_GE(game.datasets.size(), 2U);
        const SpirometryDataset& expected = highest ? game.datasets.back() : game.datasets.front();
        EXPECT_EQ(game.targetValue, expected.value);
        EXPECT_EQ(game.ballAniName, expected.clip.Name());
        Dismiss();
    }
}

// Closing reports failure while the level is unread and success once it was read.
TEST_F(Spirometry, ClosingInEachPhase) {
    for (const bool read : {false, true}) {
        MinigameSpirometry& game = Start(cat, true);
        const int phase = patient->diseasePhase();
        if (read)
            Slide(game, 0, game.targetValue);
        MinigameManager::OnBack();
        Step();
        EXPECT_FALSE(MinigameManager::activeGame);
        EXPECT_EQ(patient->diseasePhase(), read ? phase + 1 : phase);
        Dismiss();
    }
}

// The side view sees the lung tester beside every kind of patient, from within the room.
TEST_F(Spirometry, TheViewIsClearForEveryFamily) {
    for (const Species& species : everyFamily) {
        MinigameSpirometry& game = Start(species, true);
        ExpectClearView(*game.objPlane);
        Dismiss();
    }
}

// A patient without the marker of the view: the marker's message, and the game closes unfinished.
TEST_F(Spirometry, WithoutItsMarkerTheGameClosesUnfinished) {
    patient = &Admit("cat", AnimalClass::small_cat, DiseaseID::I_pneumonia, "cardio");
    patient->saveData().diseasePhase = 2;
    for (AnimalObject* marker : patient->GetObject().GetAllBelow<AnimalObject>())
        if (marker->type == AnimalObjectType::spirometryPosition)
            marker->GetObject().Destroy();
    Step();
    LogCapture log;
    EXPECT_TRUE(MinigameManager::StartMinigame(TherapyID::spirometry));
    Step(2);
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("position animal of type spirometryPosition")));
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(patient->diseasePhase(), 2);
}

} // namespace
} // namespace vetora
