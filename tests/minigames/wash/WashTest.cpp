#include "core/patients/AnimalExtension.h"
#include "minigames/rub/TreatmentRoom.h"
#include "minigames/wash/MinigameWash.h"

#include <algorithm>

namespace vetora {
namespace {

class Wash : public TreatmentRoom {
protected:
    MinigameWash& Ready(const Kind& kind) {
        MinigameWash& game = StartOn<MinigameWash>(TherapyID::wash, kind);
        DropItem(game);
        Run(1.4F);
        return game;
    }
    static Vec2 PlaneOf(const MinigameWash& game) {
        return Vec2(CamControl::GetCamera().WorldToScreen(game.curPlane->Position()));
    }
    static int Shown(const MinigameWash& game) {
        return static_cast<int>(std::ranges::count_if(
            game.curBubbles, [](const Ref<BubblePosition>& bubble) { return bubble->GetObject().IsActive(); }));
    }
    bool FleasShown() const {
        for (const AnimalExtension* extension : patient->GetObject().GetAllBelow<AnimalExtension>(Search::all))
            if (extension->type() == Symptom::mesh_fleas)
                return extension->GetObject().IsActive();
        return false;
    }
};

// On a patient of every class: the bottle squirts, one long scrub raises the foam bubble by bubble from the first
// name on, the fleas go in the frame that completes it, the bubbles pop, the shower rinses, and the shampoo is used up.
TEST_F(Wash, OneLongScrubFoamsWashesTheFleasOutAndUsesTheShampoo) {
    for (const Kind& kind : everyClass) {
        SCOPED_TRACE(kind.look);
        MinigameWash& game = StartOn<MinigameWash>(TherapyID::wash, kind);
        const int phase = patient->diseasePhase();
        const int before = Count(ItemType::shampoo);
        ASSERT_EQ(game.curBubbles.size(), 12U);
        EXPECT_TRUE(std::ranges::is_sorted(game.curBubbles, &BubblePosition::Compare,
                                           [](const Ref<BubblePosition>& bubble) { return bubble.Get(); }));
        patient->SetExtensionActive(Symptom::mesh_fleas, true);
        DropItem(game, .6F);
        EXPECT_EQ(game.phase, MinigamePhase::waitForPlacement);
        EXPECT_TRUE(game.fxAnimation->IsPlaying());
        Run(1.4F);
        ASSERT_EQ(game.phase, MinigamePhase::waitForPlayer);
        EXPECT_EQ(Shown(game), 0);

        Circle(PlaneOf(game), 70, 2, 60);
        const float share = std::min(game.strokeTime / 2, game.strokeDistance / 2);
        EXPECT_EQ(game.activeBubbles, static_cast<int>(12 * share));
        EXPECT_EQ(Shown(game), game.activeBubbles);
        EXPECT_TRUE(game.curBubbles.front()->GetObject().IsActive());
        EXPECT_TRUE(FleasShown());
        for (int frame = 0; frame < 150 && game.phase == MinigamePhase::waitForPlayer; ++frame)
            finger.MoveBy(Vec2(frame % 20 < 10 ? 14.F : -14.F, frame % 40 < 20 ? 6.F : -6.F));
        EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval);
        EXPECT_EQ(MinigameUI::hintLabel, "100%");
        EXPECT_FALSE(FleasShown());
        EXPECT_EQ(Count(ItemType::shampoo), before);
        finger.Lift();
        Run(.5F);
        EXPECT_TRUE(std::ranges::all_of(game.curBubbles, [](const Ref<BubblePosition>& b) { return b->state >= 2; }));
        RunUntilOver(5);
        EXPECT_FALSE(MinigameManager::activeGame);
        EXPECT_EQ(Count(ItemType::shampoo), before - 1);
        EXPECT_EQ(patient->diseasePhase(), phase + 1);
        Run(1);
        SendHome();
    }
}

// Lifting the finger empties the bar but leaves the foam; the next stroke must go the whole way by itself, and shows
// the bubbles anew from the first.
TEST_F(Wash, ALiftKeepsTheFoamButNotTheProgress) {
    MinigameWash& game = Ready(small);
    Circle(PlaneOf(game), 70, 2, 70);
    const int shown = game.activeBubbles;
    EXPECT_GT(shown, 2);
    finger.Lift();
    EXPECT_EQ(game.activeBubbles, 0);
    EXPECT_EQ(MinigameUI::hintLabel, "0%");
    EXPECT_EQ(Shown(game), shown);
    Run(3);
    EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer);
    finger.Press(PlaneOf(game));
    for (int frame = 0; frame < 200 && game.activeBubbles == 0; ++frame)
        finger.MoveBy(Vec2(frame % 20 < 10 ? 14.F : -14.F, 0));
    EXPECT_EQ(game.curBubbles.front()->state, 0) << "appears again";
    EXPECT_EQ(Shown(game), shown);
    finger.Lift();
    MinigameManager::OnBack();
    Run(1.5F);
    EXPECT_FALSE(MinigameManager::activeGame);
}

// With ten bubbles, 0.29 of the way shows two of them and 0.3 three; less never hides any.
TEST_F(Wash, BubblesFollowTheShareOfTheStroke) {
    MinigameWash& game = Ready(large);
    game.curBubbles.resize(10);
    game.SetDrag(true);
    game.SetProgress(.29F);
    EXPECT_EQ(game.activeBubbles, 2);
    game.SetProgress(.3F);
    EXPECT_EQ(game.activeBubbles, 3);
    game.SetProgress(.1F);
    EXPECT_EQ(game.activeBubbles, 3);
    EXPECT_EQ(Shown(game), 3);
    game.SetProgress(1);
    EXPECT_EQ(Shown(game), 10);
    game.SetDrag(false);
    MinigameManager::OnBack();
    Run(1.5F);
}

} // namespace
} // namespace vetora
