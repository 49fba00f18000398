#include "minigames/rub/MinigameRub.h"
#include "minigames/rub/TreatmentRoom.h"
#include "support/LogCapture.h"

namespace vetora {
namespace {

using Rub = TreatmentRoom;

/// The plane's middle on the screen.
Vec2 PlaneOf(const RubbingMinigame& game) {
    return Vec2(CamControl::GetCamera().WorldToScreen(game.curPlane->Position()));
}

// Every ointment on a patient of every class, small and large: the drop takes the camera to the place, the tube puts
// its cream there, one stroke of round and round rubs it in, and the ointment is used up only once the tube has gone.
TEST_F(Rub, EveryOintmentIsRubbedInOnAPatientOfEveryClass) {
    for (const TherapyID therapy :
         {TherapyID::ointment_back, TherapyID::ointment_fore, TherapyID::ointment_hind, TherapyID::ointment_cool_back,
          TherapyID::ointment_cool_fore, TherapyID::ointment_cool_hind, TherapyID::ointment_pain_back,
          TherapyID::ointment_pain_fore, TherapyID::ointment_pain_hind})
        for (const Kind& kind : everyClass) {
            SCOPED_TRACE(NameOf(therapy) + " on " + kind.look);
            MinigameRub& game = StartOn<MinigameRub>(therapy, kind);
            const int phase = patient->diseasePhase();
            const ItemType item = game.itemType;
            const int before = Count(item);
            EXPECT_EQ(game.dockingPoint->Parent(), patient->animalObjects->GetObjectComponent<Object>(
                                                       AnimalObjectType::rubPosition, game.itemTargets.front()));
            DropItem(game, .6F);
            EXPECT_EQ(game.phase, MinigamePhase::waitForPlacement);
            Run(1.3F);
            ASSERT_EQ(game.phase, MinigamePhase::waitForPlayer);
            EXPECT_TRUE(game.dockingPoint->IsActive());
            EXPECT_EQ(Count(item), before);

            Circle(PlaneOf(game), 70, 5, 150);
            EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval);
            EXPECT_EQ(Count(item), before) << "used up when the tube has gone";
            finger.Lift();
            RunUntilOver(4);
            EXPECT_FALSE(MinigameManager::activeGame);
            EXPECT_EQ(Count(item), before - 1);
            EXPECT_EQ(patient->diseasePhase(), phase + (advances ? 1 : 0));
            Run(1);
            SendHome();
        }
}

// Short strokes do not add up, a tap counts nothing, and a stroke beside the plane adds neither time nor distance.
TEST_F(Rub, ShortStrokesTapsAndRubbingBesideThePlaneDoNotComplete) {
    MinigameRub& game = StartOn<MinigameRub>(TherapyID::ointment_back, small);
    const ItemType item = game.itemType;
    const int before = Count(item);
    DropItem(game);
    Run(1.3F);
    for (int stroke = 0; stroke < 4; ++stroke) {
        Circle(PlaneOf(game), 70, 1, 60);
        EXPECT_GT(game.strokeTime, 0.F);
        finger.Lift();
        EXPECT_EQ(game.strokeTime, 0.F);
        EXPECT_EQ(MinigameUI::hintLabel, "0%");
    }
    finger.Tap(PlaneOf(game));
    Circle({40, 40}, 30, 6, 200);
    EXPECT_EQ(game.strokeTime, 0.F);
    EXPECT_EQ(game.strokeDistance, 0.F);
    finger.Lift();
    Run(2);
    EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);
    EXPECT_EQ(Count(item), before);
    MinigameManager::OnBack();
    Run(1);
}

// The rubbing shows the smaller share of time and distance, moves the gesture clip with it, and the swirl and its
// glints follow the finger; the glints stop 1.5 s after the finger has lifted, the loop fades with it.
TEST_F(Rub, ProgressToolParticlesAndLoopFollowTheFinger) {
    MinigameRub& game = StartOn<MinigameRub>(TherapyID::ointment_pain_fore, large);
    DropItem(game);
    Run(1.3F);
    EXPECT_TRUE(MinigameUI::instance && MinigameUI::hintLabel == "0%");
    Circle(PlaneOf(game), 70, 1, 60);
    const float share = std::min(game.strokeTime / 2, game.strokeDistance / 2);
    EXPECT_NEAR(game.curAnimation->NormalizedTime(), share, 1e-3F);
    EXPECT_LT(glm::distance(game.toolAnimator->GetObject().Position(), game.hitInfo.point), .01F);
    EXPECT_TRUE(game.targetParticles->IsEmitting());
    EXPECT_TRUE(game.Loop()->IsPlaying());
    EXPECT_GT(game.Loop()->Volume(), .9F);
    finger.Lift();
    Run(1.4F);
    EXPECT_TRUE(game.targetParticles->IsEmitting());
    Run(.2F);
    EXPECT_FALSE(game.targetParticles->IsEmitting());
    Run(2);
    EXPECT_FALSE(game.Loop()->IsPlaying());
    MinigameManager::OnBack();
    Run(1);
}

// A close before the cream was rubbed in reports failure and uses nothing, one after it success; a close on the way
// to the place leaves the camera's event, and the game never hears the camera again.
TEST_F(Rub, ClosingInEachPhaseReportsAsFarAsItGotAndUsesTheItemOnlyWhenDone) {
    struct Case {
        MinigamePhase phase;
        bool achieved;
    };
    for (const Case& close : {Case{MinigamePhase::waitForItem, false}, Case{MinigamePhase::waitForCam, false},
                              Case{MinigamePhase::waitForPlacement, false}, Case{MinigamePhase::waitForPlayer, false},
                              Case{MinigamePhase::waitForRemoval, true}, Case{MinigamePhase::done, true}}) {
        SCOPED_TRACE(NameOf(close.phase));
        MinigameRub& game = StartOn<MinigameRub>(TherapyID::ointment_back, small);
        const int phase = patient->diseasePhase();
        const ItemType item = game.itemType;
        const int before = Count(item);
        if (close.phase != MinigamePhase::waitForItem)
            DropItem(game, close.phase == MinigamePhase::waitForCam ? 0 : .6F);
        if (close.phase >= MinigamePhase::waitForPlayer)
            Run(1.3F);
        if (close.phase >= MinigamePhase::waitForRemoval)
            Circle(PlaneOf(game), 70, 5, 150);
        if (close.phase == MinigamePhase::done) {
            finger.Lift();
            Run(1);
        }
        ASSERT_EQ(game.phase, close.phase);
        EXPECT_EQ(CamControl::onTransitionFinished.HasListeners(), close.phase == MinigamePhase::waitForCam);
        MinigameManager::OnBack();
        EXPECT_FALSE(CamControl::onTransitionFinished.HasListeners());
        finger.Lift();
        Run(1.5F);
        EXPECT_FALSE(MinigameManager::activeGame);
        EXPECT_EQ(patient->diseasePhase(), phase + (close.achieved ? 1 : 0));
        EXPECT_EQ(Count(item), before - (close.phase == MinigamePhase::done ? 1 : 0));
        SendHome();
    }
}

// A group without its plane is logged and the game closes as not done before the player can do anything.
TEST_F(Rub, PropsWithoutAPlaneCloseTheGameAsNotDone) {
    const LogCapture log;
    patient = &AdmitFor(TherapyID::ointment_back, small);
    const int phase = patient->diseasePhase();
    Object& made = Build(R"(
        import minigames/rub/kit
        rubGame ointment_back ointment heal HINT_OINTMENT_BACK back
    )");
    made.Find("Props/plane")->SetName("flat");
    auto& game = made.Require<MinigameRub>();
    MinigameManager::activeGame = &game;
    game.Init(TherapyID::ointment_back, false);
    Step(2);
    EXPECT_THAT(log.errors, testing::Contains("MinigameRub.Init: no plane found for cat small_cat"));
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(patient->diseasePhase(), phase);
    EXPECT_FALSE(CamControl::onTransitionFinished.HasListeners());
}

// A place for which the patient has no marker is logged, and the game closes before its props stand somewhere else.
TEST_F(Rub, APlaceWithoutItsMarkerClosesTheGameAsNotDone) {
    const LogCapture log;
    patient = &AdmitFor(TherapyID::ointment_back, large);
    const int phase = patient->diseasePhase();
    Object& made = Build(R"(
        import minigames/rub/kit
        rubGame ointment_back ointment heal HINT_OINTMENT_BACK head
    )");
    auto& game = made.Require<MinigameRub>();
    MinigameManager::activeGame = &game;
    game.Init(TherapyID::ointment_back, false);
    Step(2);
    EXPECT_THAT(log.errors,
                testing::ElementsAre("AnimalObjects.GetComponent - position head of type rubPosition not set!"));
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(patient->diseasePhase(), phase);
}

} // namespace
} // namespace vetora
