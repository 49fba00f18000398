#include "minigames/weighing/MinigameWeigh.h"

#include "minigames/devices/ScannerRoom.h"

namespace vetora {
namespace {

class Weighing : public ScannerRoom {
protected:
    /// A patient at its weighing.
    MinigameWeigh& Start(const Species& species, DiseaseID disease = DiseaseID::P_weight) {
        return ScannerRoom::Start<MinigameWeigh>(species, disease, 1, TherapyID::weigh, "examination");
    }
    static Vec2 At(const MinigameWeigh& game, float value) { return OnScreenOf(*game.objPlane, {value - 0.5F, 0, 0}); }
};

// Sliding the weight to the patient's weight and letting go balances the beam, lights green and reads the weight,
// on the smallest and the largest patient; the weight lies where the patient's build says.
TEST_F(Weighing, BalancingThePatientsWeightCompletesOnTheSmallestAndTheLargestPatient) {
    for (const Species& species : {cat, bear})
        for (const DiseaseID disease : {DiseaseID::P_weight, DiseaseID::G_flatulence}) {
            MinigameWeigh& game = Start(species, disease);
            const int phase = patient->diseasePhase();
            EXPECT_TRUE(game.targetValue >= game.underWeightMax && game.targetValue <= game.overweightMin);
            const float start = game.targetValue > 0.5F ? 0.F : 1.F;
            EXPECT_EQ(game.currentValue, start);
            // Far from the weight the beam rests at its end and the red lamp stays on.
            finger.Press(At(game, start));
            finger.MoveTo(At(game, std::abs(start - 0.05F)), 4);
            finger.Lift();
            Run(1.5F);
            EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);
            EXPECT_TRUE(game.lightRed[0]->IsActive());

            // Held on the weight the beam levels and lights green, but only the lift completes.
            finger.Press(At(game, start));
            finger.MoveTo(At(game, game.targetValue + 0.02F), 10);
            Run(1.5F);
            EXPECT_NEAR(game.rotation, 0.5F, 0.011F);
            EXPECT_TRUE(game.lightGreen[0]->IsActive());
            EXPECT_FALSE(game.lightRed[0]->IsActive());
            EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);
            finger.Lift();
            Step(2);
            EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval);
            EXPECT_TRUE(RunUntilFinished(6)) << species.look;
            EXPECT_EQ(patient->diseasePhase(), phase + 1) << NameOf(patient->nextTherapy);
            Dismiss();
        }
}

// A thin patient weighs little: its weight lies below the underweight limit, wherever the player starts.
TEST_F(Weighing, AThinPatientWeighsLittle) {
    for (int round = 0; round < 3; ++round) {
        MinigameWeigh& game =
            ScannerRoom::Start<MinigameWeigh>(cat, DiseaseID::G_intestinalparasite, 1, TherapyID::weigh, "examination");
        EXPECT_LE(game.targetValue, game.underWeightMax);
        EXPECT_EQ(game.currentValue, 1) << "the weight starts at the far end";
        Dismiss();
    }
}

// The beam runs to its end at full speed until 0.1 before it, then slows; the range includes its bounds.
TEST_F(Weighing, TheBeamSlowsBeforeItsEndAndTheRangeIncludesItsBounds) {
    MinigameWeigh& game = Start(cat);
    game.targetValue = 0.3F;
    game.currentValue = 0.36F;
    game.rotation = 0.5F;
    Run(0.2F);
    EXPECT_NEAR(game.rotation, 0.7F, 0.02F) << "full speed, one travel a second";
    Run(0.2F);
    Run(0.1F);
    EXPECT_GT(game.rotation, 0.93F);
    EXPECT_LT(game.rotation, 0.98F) << "slower over the last tenth";
    game.currentValue = 0.35F;
    game.rotation = 0.5F;
    Step();
    EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval) << "the upper bound counts as balanced";
}

// Every turn of the weight's direction ticks; resting the finger for over a second makes the next move tick again.
TEST_F(Weighing, TurningTheWeightRoundTicks) {
    MinigameWeigh& game = Start(cat);
    const float start = game.currentValue;
    const float way = start == 0 ? 1.F : -1.F;
    finger.Press(At(game, start + way * 0.05F));
    finger.MoveTo(At(game, start + way * 0.1F), 3);
    EXPECT_TRUE(Heard("minigames/weighing/tick"));
    finger.MoveTo(At(game, start + way * 0.2F), 5);
    EXPECT_FALSE(Heard("minigames/weighing/tick")) << "on along the same way";
    finger.MoveTo(At(game, start + way * 0.15F), 3);
    EXPECT_TRUE(Heard("minigames/weighing/tick")) << "turned round";
    finger.MoveTo(At(game, start + way * 0.1F), 3);
    EXPECT_FALSE(Heard("minigames/weighing/tick"));
    Run(1.2F);
    finger.MoveTo(At(game, start + way * 0.08F), 2);
    EXPECT_TRUE(Heard("minigames/weighing/tick")) << "after a rest";
    finger.Lift();
}

// Closing before the balance fails, after it succeeds.
TEST_F(Weighing, ClosingInEachPhase) {
    for (const bool balanced : {false, true}) {
        MinigameWeigh& game = Start(cat);
        const int phase = patient->diseasePhase();
        if (balanced) {
            finger.Press(At(game, game.currentValue));
            finger.MoveTo(At(game, game.targetValue), 10);
            finger.Lift();
            Run(1.5F);
            EXPECT_GE(game.phase, MinigamePhase::waitForRemoval);
        }
        MinigameManager::OnBack();
        Step();
        EXPECT_FALSE(MinigameManager::activeGame);
        EXPECT_EQ(patient->diseasePhase(), balanced ? phase + 1 : phase);
        Dismiss();
    }
}

TEST_F(Weighing, TheViewIsClearForEveryFamily) {
    for (const Species& species : everyFamily) {
        MinigameWeigh& game = Start(species);
        ExpectClearView(*game.objPlane);
        Dismiss();
    }
}

} // namespace
} // namespace vetora
