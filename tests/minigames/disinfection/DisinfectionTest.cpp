#include "minigames/disinfection/MinigameDisinfection.h"
#include "minigames/rub/TreatmentRoom.h"
#include "support/LogCapture.h"

#include <algorithm>

namespace vetora {
namespace {

class Disinfection : public TreatmentRoom {
protected:
    MinigameDisinfection& Ready(TherapyID therapy, const Kind& kind) {
        MinigameDisinfection& game = StartOn<MinigameDisinfection>(therapy, kind);
        DropItem(game);
        return game;
    }
    static Vec2 SpotOf(const MinigameDisinfection& game, std::size_t index) {
        return Vec2(
            CamControl::GetCamera().WorldToScreen(game.disinfectionSet->points.at(index)->GetObject().Position()));
    }
    static std::size_t Points(const MinigameDisinfection& game) { return game.disinfectionSet->points.size(); }
};

// Each place on a patient of every class: germs are dabbed in any order, by taps and by one sliding stroke; the
// last one lets the swab fly off, and its flight's end uses the spray and ends the step.
TEST_F(Disinfection, EveryGermDabbedAwayEndsTheStepOnAPatientOfEveryClass) {
    for (const TherapyID therapy :
         {TherapyID::disinfection_back, TherapyID::disinfection_fore, TherapyID::disinfection_hind})
        for (const Kind& kind : everyClass) {
            SCOPED_TRACE(NameOf(therapy) + " on " + kind.look);
            MinigameDisinfection& game = StartOn<MinigameDisinfection>(therapy, kind);
            const int phase = patient->diseasePhase();
            const int before = Count(ItemType::germicide);
            finger.Tap(SpotOf(game, 0));
            EXPECT_EQ(game.SpotsLeft(), static_cast<int>(Points(game))) << "nothing until the item is taken";
            DropItem(game);
            ASSERT_EQ(game.phase, MinigamePhase::waitForPlayer);
            const std::size_t count = Points(game);
            EXPECT_EQ(MinigameUI::hintLabel, fmt::format("0/{}", count));

            finger.Tap(SpotOf(game, 3));
            finger.Tap(SpotOf(game, 0));
            EXPECT_EQ(MinigameUI::hintLabel, fmt::format("2/{}", count));
            finger.Tap(SpotOf(game, 0));
            EXPECT_EQ(game.SpotsLeft(), static_cast<int>(count) - 2) << "a spot counts once";
            finger.Press(SpotOf(game, 1));
            for (std::size_t index = 2; index < count; ++index)
                finger.MoveTo(SpotOf(game, index), 6);
            EXPECT_EQ(game.SpotsLeft(), 0);
            EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval);
            EXPECT_EQ(Count(ItemType::germicide), before);
            finger.Lift();
            Run(.9F);
            EXPECT_NE(game.phase, MinigamePhase::waitForRemoval);
            RunUntilOver(4);
            EXPECT_FALSE(MinigameManager::activeGame);
            EXPECT_EQ(Count(ItemType::germicide), before - 1);
            EXPECT_EQ(patient->diseasePhase(), phase + 1);
            Run(1);
            SendHome();
        }
}

// Dabbing beside the germs and rubbing the fur between them leaves the step undone however long it goes on; the swab
// follows the finger on the plane.
TEST_F(Disinfection, DabsBesideTheGermsDoNotComplete) {
    MinigameDisinfection& game = Ready(TherapyID::disinfection_back, large);
    const Vec2 middle = SpotOf(game, 0);
    const Vec2 between = (SpotOf(game, 1) + SpotOf(game, 2)) * .5F;
    const Vec2 outward = between + (between - middle) * .2F;
    for (int dab = 0; dab < 5; ++dab)
        finger.Tap(outward);
    finger.Press(outward);
    finger.MoveBy({0, 8}, 20);
    EXPECT_LT(glm::distance(Vec2(CamControl::GetCamera().WorldToScreen(game.toolAnimator->GetObject().Position())),
                            outward + Vec2(0, 8)),
              8.F)
        << "the patient breathes under it";
    finger.Lift();
    Run(3);
    EXPECT_EQ(game.SpotsLeft(), static_cast<int>(Points(game)));
    EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);
    MinigameManager::OnBack();
    Run(1.5F);
    EXPECT_FALSE(MinigameManager::activeGame);
}

// With seven spots and two to a step, the 1st, 3rd, 5th and 7th dab sound, each higher.
TEST_F(Disinfection, EveryOtherDabSoundsHigher) {
    MinigameDisinfection& game = Ready(TherapyID::disinfection_fore, small);
    const std::size_t first = speaker.voices.size();
    const auto dab = resources.Load<Sound>("minigames/disinfection/dab");
    for (std::size_t index = 0; index < Points(game); ++index)
        finger.Tap(SpotOf(game, index));
    std::vector<float> pitches;
    for (std::size_t voice = first; voice < speaker.voices.size(); ++voice)
        if (speaker.voices[voice].sound == dab)
            pitches.push_back(speaker.voices[voice].settings.pitch);
    EXPECT_THAT(pitches, testing::ElementsAre(1.F, 1.2F, 1.4F, testing::FloatEq(1.6F)));
    RunUntilOver(4);
}

// A close before the last germ reports failure and leaves the spray; one during the swab's flight reports success.
// Either way the camera's event is left.
TEST_F(Disinfection, ClosingBeforeTheLastGermFailsAndAfterItSucceeds) {
    for (const bool last : {false, true}) {
        MinigameDisinfection& game = Ready(TherapyID::disinfection_back, small);
        const int phase = patient->diseasePhase();
        const int before = Count(ItemType::germicide);
        for (std::size_t index = 0; index < Points(game) - (last ? 0 : 1); ++index)
            finger.Tap(SpotOf(game, index));
        MinigameManager::OnBack();
        EXPECT_FALSE(CamControl::onTransitionFinished.HasListeners());
        Run(1.5F);
        EXPECT_FALSE(MinigameManager::activeGame);
        EXPECT_EQ(patient->diseasePhase(), phase + (last ? 1 : 0));
        EXPECT_EQ(Count(ItemType::germicide), before);
        SendHome();
    }
    StartOn<MinigameDisinfection>(TherapyID::disinfection_back, small);
    finger.Drag(SlotOf(Inventory::GetStandard(ItemType::germicide)), Spot(AnimalObjectPosition::back), 12);
    EXPECT_TRUE(CamControl::onTransitionFinished.HasListeners());
    MinigameManager::OnBack();
    EXPECT_FALSE(CamControl::onTransitionFinished.HasListeners());
    Run(1.5F);
}

// A set without spots is logged and the game closes as not done.
TEST_F(Disinfection, ASetWithoutSpotsClosesTheGameAsNotDone) {
    const LogCapture log;
    patient = &AdmitFor(TherapyID::disinfection_back, small);
    const int phase = patient->diseasePhase();
    Object& made = Build(R"(
        import minigames/disinfection/kit
        disinfectionGame disinfection_back HINT_DISINFECT_BACK back
    )");
    made.Find("Props")->Require<DisinfectionSet>().points.clear();
    auto& game = made.Require<MinigameDisinfection>();
    MinigameManager::activeGame = &game;
    game.Init(TherapyID::disinfection_back, false);
    Step(2);
    EXPECT_THAT(log.errors, testing::ElementsAre("MinigameDisinfection.Init: no points found in Props"));
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(patient->diseasePhase(), phase);
}

} // namespace
} // namespace vetora
