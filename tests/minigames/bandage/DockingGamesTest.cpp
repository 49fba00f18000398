#include "core/body/AnimalObjects.h"
#include "core/items/Inventory.h"
#include "engine/physics/Collider.h"
#include "minigames/BarSlot.h"
#include "minigames/bandage/MinigameBandage.h"
#include "minigames/examination/PatientRoom.h"
#include "minigames/pick/MinigamePick.h"
#include "minigames/suture/MinigameSuturation.h"
#include "platform/toolkit/Instantiater.h"
#include "support/LogCapture.h"
#include "ui/itembar/IInventoryFrame.h"
#include "ui/itembar/Slot.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace vetora {
namespace {

struct Patient {
    const char* look;
    AnimalClass family;
};
/// The smallest and one of the largest patients.
const Patient cat{"cat", AnimalClass::small_cat};
const Patient bear{"bear_polar", AnimalClass::large_bear};

/// A patient in the nurse station with one of the docking games started for it, played by finger alone: the item
/// dragged from the bar onto the body, then the gesture on the props at the close-up.
class DockingGames : public PatientRoom {
protected:
    DockingGames() {
        Object& screens = *world.Find("Scene/Minigame/Screens");
        for (const char* id : {"bandage", "pick", "suturation"})
            Build(fmt::format(R"(
                object {0}
                  Rect anchor=fill
                  SimpleHelpScreen id={0} helpObject=Hand helpObjectAlternate=Turn
                  object Hand active=false
                    Rect size=10
                  object Turn active=false
                    Rect size=10
            )",
                              id))
                .SetParent(&screens);
        MinigameUI::instance->Init();
    }

    template <class Game>
    Game& Start(Patient who, DiseaseID disease, TherapyID therapy, int phase) {
        Admit(who, disease, phase);
        EXPECT_TRUE(MinigameManager::StartMinigame(therapy));
        auto* game = dynamic_cast<Game*>(MinigameManager::activeGame.Get());
        if (!game)
            throw std::logic_error("no game of its kind runs for " + NameOf(therapy));
        Run(.6F);
        return *game;
    }

    /// In the nurse station, at that step of its disease.
    void Admit(Patient who, DiseaseID disease, int phase) {
        patient = &PatientRoom::Admit(who.look, who.family, disease, "nursestation");
        AnimalSaveData record = patient->saveData();
        record.diseasePhase = phase;
        patient->SetSaveData(record, {});
    }

    /// Makes the item countable, so that a test sees whether it was used.
    static void Stock(ItemVariation variation, int count) {
        Item& item = *Inventory::GetItem(variation);
        item.consumable = true;
        item.count = count;
    }
    static int Count(ItemVariation variation) { return Inventory::GetItem(variation)->count; }

    Object& SlotOf(ItemVariation variation) const {
        return BarSlot(*world.Find("Scene/Inventory/Bar/Bar/Tray/Std"), variation);
    }
    Vec2 Touch(AnimalObjectPosition where) const {
        return OnScreen(patient->animalObjects->Colliders().at(static_cast<std::size_t>(where))->WorldCenter());
    }
    /// Drags the item onto the body and waits until the tool is in place.
    void DropOn(ItemVariation variation, AnimalObjectPosition where) {
        finger.Drag(SlotOf(variation), Touch(where), 12);
        Run(2);
    }

    /// Circles round a point on the screen, clockwise for positive degrees, 10 degrees a frame, and lifts.
    void Circle(Vec2 center, float radius, float degrees) {
        finger.Circle(center, radius, degrees);
        finger.Lift();
    }
    static Vec2 OnScreenOf(const Object& object) { return OnScreen(object.Position()); }

    /// Ends whatever runs and lets the view settle.
    void Finish() {
        Run(4);
        EXPECT_FALSE(MinigameManager::activeGame);
    }

    /// Sends the patient away, out of whichever room holds it now.
    void Dismiss() {
        admission::SendAway(*patient);
        Step();
    }

    AnimalData* patient = nullptr;
};

TEST_F(DockingGames, ThreeTurnsTheSetWayWindTheBandageOnSmallAndLargePatientsAndUseTheRoll) {
    for (const Patient who : {cat, bear}) {
        Stock(ItemVariation::bandage_std, 3);
        auto& game = Start<MinigameBandage>(who, DiseaseID::H_wound_fore, TherapyID::bandage_fore, 2);
        EXPECT_EQ(game.dockingPoint->Parent()->Parent(), patient->GetObject().Find("spot_leg_fore")) << who.look;
        DropOn(ItemVariation::bandage_std, AnimalObjectPosition::leg_fore);
        ASSERT_EQ(game.phase, MinigamePhase::waitForPlayer) << who.look;
        EXPECT_EQ(Count(ItemVariation::bandage_std), 3) << who.look;
        const Vec2 center = OnScreenOf(*game.curSphere);

        // The other way round adds nothing, and leaving the sphere loses the winding.
        Circle(center, 60, -720);
        EXPECT_FLOAT_EQ(game.progress, 0) << who.look;
        Circle(center, 60, 300);
        EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer) << who.look;
        EXPECT_EQ(MinigameUI::hintLabel, "0%") << who.look;

        Circle(center, 60, 1100);
        EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval) << who.look;
        EXPECT_TRUE(patient->GetObject().Find("mesh_bandage_fore")->IsActive()) << who.look;
        Run(1.5F);
        EXPECT_EQ(Count(ItemVariation::bandage_std), 2) << who.look;
        Finish();
        EXPECT_EQ(patient->saveData().diseasePhase, 3) << who.look;
        Dismiss();
    }
}

TEST_F(DockingGames, TakingTheBandageOffTurnsTheOtherWayWithTheTurningHand) {
    auto& game = Start<MinigameBandage>(bear, DiseaseID::H_wound_fore, TherapyID::removeBandage_fore, 4);
    EXPECT_TRUE(game.useAlternateHelpObject);
    DropOn(ItemVariation::scissors_std, AnimalObjectPosition::leg_fore);
    ASSERT_EQ(game.phase, MinigamePhase::waitForPlayer);
    EXPECT_FALSE(patient->GetObject().Find("mesh_bandage_fore")->IsActive());
    Run(3.1F);
    EXPECT_TRUE(world.Find("Scene/Minigame/Screens")) << "the screen is there";
    const Vec2 center = OnScreenOf(*game.curSphere);
    Circle(center, 60, 700);
    EXPECT_FLOAT_EQ(game.progress, 0);
    // The angle of the last winding stays, so the first step of the new one counts nothing, and neither does each
    // step that lands exactly on the start direction: a little more than three turns.
    Circle(center, 60, -1150);
    EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval);
    Finish();
    EXPECT_EQ(patient->saveData().diseasePhase, 5);
}

TEST_F(DockingGames, APullAlongThePathToTheStarTakesTheTickOutAndAJumpBesideItLosesThePull) {
    for (const Patient who : {cat, bear}) {
        Stock(ItemVariation::tweezers_std, 2);
        auto& game = Start<MinigamePick>(who, DiseaseID::D_tick_back, TherapyID::pickTick_back, 1);
        DropOn(ItemVariation::tweezers_std, AnimalObjectPosition::back);
        ASSERT_EQ(game.phase, MinigamePhase::waitForPlayer) << who.look;
        EXPECT_FALSE(patient->GetObject().Find("mesh_tick_back")->IsActive()) << who.look;
        const Vec2 start = OnScreenOf(game.colStart->GetObject());
        const Vec2 target = game.posTarget;

        // Sideways, off the path: the pull is lost and the start shows again.
        finger.Press(start);
        finger.MoveTo(start + Vec2(300, 0), 6);
        finger.Lift();
        EXPECT_EQ(game.phase, MinigamePhase::waitForPlayer) << who.look;
        EXPECT_TRUE(game.colStart->GetObject().IsActive()) << who.look;

        finger.Press(start);
        finger.MoveTo(start + (target - start) * .5F, 8);
        EXPECT_GT(game.progress, .3F) << who.look;
        finger.MoveTo(target, 8);
        finger.Lift();
        EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval) << who.look;
        EXPECT_EQ(Count(ItemVariation::tweezers_std), 2) << who.look;
        Run(1.2F);
        EXPECT_EQ(Count(ItemVariation::tweezers_std), 1) << who.look;
        Finish();
        EXPECT_EQ(patient->saveData().diseasePhase, 2) << who.look;
        Dismiss();
    }
}

// The patient keeps moving after the camera has arrived (it breathes, shifts its paws): the pull is measured to where
// the star is while it is pulled, not to where it was when the camera came.
TEST_F(DockingGames, APullIsMeasuredToTheStarWhereItIsNowAfterThePatientMoved) {
    Stock(ItemVariation::tweezers_std, 2);
    auto& game = Start<MinigamePick>(cat, DiseaseID::D_tick_back, TherapyID::pickTick_back, 1);
    DropOn(ItemVariation::tweezers_std, AnimalObjectPosition::back);
    ASSERT_EQ(game.phase, MinigamePhase::waitForPlayer);
    const Vec2 before = OnScreenOf(*game.transReward);
    Object& body = patient->GetObject();
    body.SetPosition(body.Position() + Vec3(.08F, .04F, 0));
    Step();
    const Vec2 start = OnScreenOf(game.colStart->GetObject());
    ASSERT_GT(glm::distance(before, OnScreenOf(*game.transReward)), 60) << "the star has not moved";

    // Half the way to the star as it is seen now is half the pull.
    finger.Press(start);
    const Vec2 target = OnScreenOf(*game.transReward);
    finger.MoveTo(start + (target - start) * .5F, 1);
    EXPECT_NEAR(game.progress, .5F, .05F);
    for (int frame = 0; frame < 8; ++frame)
        finger.MoveTo(start + (OnScreenOf(*game.transReward) - start) * .99F, 1);
    finger.Lift();
    EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval);
    Finish();
    EXPECT_EQ(patient->saveData().diseasePhase, 2);
}

TEST_F(DockingGames, ThreeChangesOfSideInOneStrokeCloseTheCutAndLiftingEarlierUndoesThem) {
    for (const Patient who : {cat, bear}) {
        Stock(ItemVariation::thread_std, 2);
        auto& game = Start<MinigameSuturation>(who, DiseaseID::H_laceration_fore, TherapyID::suturation_fore, 2);
        DropOn(ItemVariation::thread_std, AnimalObjectPosition::leg_fore);
        ASSERT_EQ(game.phase, MinigamePhase::waitForPlayer) << who.look;
        const Vec2 left = OnScreenOf(game.colLeft->GetObject());
        const Vec2 right = OnScreenOf(game.colRight->GetObject());

        // Two stitches, then the finger lifts: the stroke is undone.
        finger.Press(left);
        finger.MoveTo(right, 4);
        finger.MoveTo(left, 4);
        EXPECT_EQ(MinigameUI::hintLabel, "2/3") << who.look;
        finger.Lift();
        EXPECT_EQ(game.numStitches, 0) << who.look;
        EXPECT_EQ(MinigameUI::hintLabel, "0/3") << who.look;
        // One side only is no stitch.
        finger.Press(right);
        finger.MoveTo(right + Vec2(0, 30), 4);
        EXPECT_EQ(game.numStitches, 0) << who.look;
        finger.Lift();
        Run(1);

        finger.Press(left);
        for (const Vec2 side : {right, left, right})
            finger.MoveTo(side, 4);
        finger.Lift();
        EXPECT_EQ(game.phase, MinigamePhase::waitForRemoval) << who.look;
        EXPECT_TRUE(game.animator->GetBool("leftFirst")) << who.look;
        EXPECT_EQ(Count(ItemVariation::thread_std), 2) << who.look;
        Run(3);
        EXPECT_EQ(Count(ItemVariation::thread_std), 1) << who.look;
        Finish();
        EXPECT_EQ(patient->saveData().diseasePhase, 3) << who.look;
        Dismiss();
    }
}

// A close reports failure until the gesture is complete and success from then on; it never uses the item, and it
// leaves neither the camera's event nor the props behind.
TEST_F(DockingGames, ClosingInEachPhaseLeavesNothingBehindAndUsesNothing) {
    struct Case {
        MinigamePhase phase;
        bool advances;
    };
    for (const Case close : {Case{MinigamePhase::waitForItem, false}, Case{MinigamePhase::waitForCam, false},
                             Case{MinigamePhase::waitForPlacement, false}, Case{MinigamePhase::waitForPlayer, false},
                             Case{MinigamePhase::waitForRemoval, true}}) {
        Stock(ItemVariation::bandage_std, 3);
        auto& game = Start<MinigameBandage>(cat, DiseaseID::H_wound_fore, TherapyID::bandage_fore, 2);
        const Ref<Object> props = game.dockingPoint;
        if (close.phase != MinigamePhase::waitForItem)
            finger.Drag(SlotOf(ItemVariation::bandage_std), Touch(AnimalObjectPosition::leg_fore), 12);
        if (close.phase == MinigamePhase::waitForPlacement)
            Run(.65F);
        if (close.phase >= MinigamePhase::waitForPlayer)
            Run(2);
        if (close.phase == MinigamePhase::waitForRemoval)
            Circle(OnScreenOf(*game.curSphere), 60, 1100);
        ASSERT_EQ(game.phase, close.phase);
        MinigameManager::OnBack();
        EXPECT_FALSE(CamControl::onTransitionFinished.HasListeners()) << NameOf(close.phase);
        Step();
        EXPECT_FALSE(props) << NameOf(close.phase);
        Finish();
        EXPECT_EQ(Count(ItemVariation::bandage_std), 3) << NameOf(close.phase);
        EXPECT_EQ(patient->saveData().diseasePhase, close.advances ? 3 : 2) << NameOf(close.phase);
        Dismiss();
    }
}

// A template that lacks a prop says so as the game starts, and the game closes undone on its next frame.
TEST_F(DockingGames, AGameWithoutItsPropsSaysSoAndClosesUndone) {
    for (const bool bandage : {true, false}) {
        Admit(cat, DiseaseID::H_laceration_fore, bandage ? 3 : 2);
        const TherapyID step = bandage ? TherapyID::bandage_fore : TherapyID::suturation_fore;
        Object& made = Instantiater::Instantiate(*resources.Load<Template>("minigames/" + NameOf(step)), nullptr, true);
        if (auto* winding = made.Get<MinigameBandage>())
            winding->compabilityObjects.front().objects.resize(1);
        if (auto* stitching = made.Get<MinigameSuturation>())
            stitching->stitchMaterials.pop_back();
        auto& game = made.Require<DockingMinigame>();
        MinigameManager::activeGame = &game;
        {
            const LogCapture log;
            game.Init(step, false);
            ASSERT_EQ(log.errors.size(), 1U);
            EXPECT_EQ(log.errors.front(), bandage ? "MinigameBandage.Init: no sphere found for " +
                                                        NameOf(patient->certificate) + " small_cat"
                                                  : "MinigameSuturation.Init - not 4 stitch materials!");
        }
        Run(1);
        EXPECT_FALSE(MinigameManager::activeGame) << NameOf(step);
        EXPECT_EQ(patient->saveData().diseasePhase, bandage ? 3 : 2) << NameOf(step);
        Dismiss();
    }
}

// Each step of the three kinds has its template, which plays it, and every look of patient carries the marker that the
// props dock to and the close-up that looks at it; the bake checks the props themselves.
TEST_F(DockingGames, EveryStepOfTheKindsHasItsTemplateAndEveryLookTheMarkersItDocksTo) {
    struct Kind {
        TherapyID therapy;
        MinigameScreenID screen;
    };
    const std::vector<Kind> kinds{
        {TherapyID::bandage_fore, MinigameScreenID::bandage},
        {TherapyID::bandage_hind, MinigameScreenID::bandage},
        {TherapyID::removeBandage_fore, MinigameScreenID::bandage},
        {TherapyID::removeBandage_hind, MinigameScreenID::bandage},
        {TherapyID::pickTick_back, MinigameScreenID::pick},
        {TherapyID::pickThorn_fore, MinigameScreenID::pick},
        {TherapyID::pickThorn_hind, MinigameScreenID::pick},
        {TherapyID::pickSting_back, MinigameScreenID::pick},
        {TherapyID::suturation_fore, MinigameScreenID::suturation},
        {TherapyID::suturation_hind, MinigameScreenID::suturation},
    };
    std::vector<std::pair<AnimalObjectType, AnimalObjectPosition>> docks;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(NameOf(kind.therapy));
        Object& made =
            Instantiater::Instantiate(*resources.Load<Template>("minigames/" + NameOf(kind.therapy)), nullptr, false);
        const auto* game = made.Get<DockingMinigame>();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->therapy, kind.therapy);
        EXPECT_EQ(game->screenID, kind.screen);
        EXPECT_FALSE(game->locaHint.empty());
        EXPECT_NE(game->itemType, ItemType::none);
        docks.emplace_back(game->dockingPositionType, game->dockingPosition);
        made.Destroy();
    }
    for (const std::string& look : resources.List("animals/patients", Template::assetKind)) {
        SCOPED_TRACE(look);
        Object& made = resources.Load<Template>(look)->Instantiate();
        Step();
        const AnimalObjects& markers = made.Require<AnimalObjects>();
        for (const auto& [type, position] : docks) {
            const auto& marker = markers.Objects()[IndexOf(type)][IndexOf(position)];
            EXPECT_TRUE(marker) << NameOf(type) << " " << NameOf(position);
            EXPECT_TRUE(markers.Objects()[IndexOf(AnimalObjectType::dockingPoint)][IndexOf(position)])
                << NameOf(position);
        }
        made.Destroy();
        Step();
    }
}

} // namespace
} // namespace vetora
