/*
 * Tests the games in which an item goes from the bar onto the patient, on a stage with one room,
 * one cat and the real bar. A test starts a game, drags or taps an item, lets time run and
 * compares the phase, the stock, the voices and the experience. The plain drop is done as soon as
 * its item is accepted, while a docking game goes on through camera, player and removal and uses
 * the item last. The running game, the inventory and the rewards are static, so a test ends one
 * game before it starts the next.
 */
#include "app/Components.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "core/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "minigames/BarSlot.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "minigames/itemdrop/DockingMinigame.h"
#include "minigames/itemdrop/MinigameSimpleItemDrop.h"
#include "platform/camera/CamControl.h"
#include "platform/services/Options.h"
#include "platform/toolkit/Instantiater.h"
#include "support/AudioCapture.h"
#include "support/Finger.h"
#include "support/SceneTest.h"
#include "ui/ingame/IngameUI.h"
#include "ui/itembar/IInventoryFrame.h"
#include "ui/itembar/Slot.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/rewards/UIRewards.h"
#include "world/rooms/Room.h"

namespace vetora {
namespace {

/// An examination room with a cat in it, seen by the room's camera from six metres, the real item bar, the flying
/// rewards and the real item-drop templates. The cat's back takes drops; a step beside it lies empty floor.
class ItemDrop : public SceneTest {
protected:
    ItemDrop() : SceneTest(true) { RegisterAllComponents(registry); }

    void SetUp() override {
        // Added before the stage is built, because the stage names Highlight, Unbought and
        // furnitureExaminationroom_00_01. The docking tests instantiate dockGame themselves; its
        // clips for placing and removing last 0.3 s each, which the waits in those tests have to
        // outlast.
        AddContent(R"(
            object RoomFurniture
              Furniture decoName=exam
                compabilitySets
                  - all certificate=all AnimalClass=all objects=Stand animalTargets=Std
              object Stand
                object Std
                  AnimalTarget type=std
            object furnitureExaminationroom_00_01
              instance RoomFurniture Piece
                Furniture id=furnitureExaminationroom level=1 variation=0
            object Unbought
              Furniture decoName=unbought level=0 variation=-1
            object Highlight active=false
              Quad
            clip dockPlace length=.3
              move.y Tool 0:.2 .3:0
            clip dockWind length=1
              turn.y Tool 0:0 1:360
            clip dockRemove length=.3
              move.y Tool 0:0 .3:.2
            object dockGame
              DockingMinigame therapy=bandage_fore itemType=treat itemTargets=back rewardXP=20 dockingPoint=Props \
                  dockingPosition=back clips=dockPlace,dockWind,dockRemove audioStep=Props/Step \
                  stepSound=audio/effects/button
              object Props
                ClipPlayer clips=dockPlace,dockWind,dockRemove autoplay=false
                object Tool
                object Step
                  AudioSource
        )");
        // The cat stands at the origin and Cam looks along x from x = -6, so a shift along z
        // appears as a step to the side on the screen. The cat's colliders all have z = 0; moving
        // one of them sideways can change what the drop points below hit.
        Build(R"(
            object stage
              object Rig
                CamInterface Eye area=Area maxZoom=4
                CamControl startZoomFactor=.5 cam=Rig standardTargets=Start
                object Eye
                  Camera fieldOfView=40
              object Area scale=8,1,12
              object Start turn=0,90,0
                CameraTarget start
              object Catcher
                Canvas order=-100
                HitArea
                SceneInput
              object Player
                PlayerData id=playerData
              object Games
                MinigameManager id=minigames
                AudioSource
              object Sounds
                AudioSource
                SoundPlayer
                  sounds
                    - bad audio/effects/bad
              instance diseases/diseases Diseases
              object Interface
                UIManager dragItem=Inventory/Bar/Bar/DragIcon dragItemImage=Inventory/Bar/Bar/DragIcon
                  states
                    - start id=start
                    - room id=room
                    - minigame id=minigame
                instance items/inventory Inventory
                instance ui/rewards/rewards Rewards
              object Clinic
                Facility
                  houses Main
                DecoManager placeholders=Unbought folder=
                object Main
                  House id=0
                  object Exam
                    Room id=1 roomId=exam decoType=furnitureExaminationroom animalFamilies=all decoAnchor=Anchor \
                        highlightObject=Highlight decoCamTarget=Cam
                      camTargets
                        - all target=Cam
                    instance Highlight
                    object Cam at=-6,.5,0 turn=0,90,0
                      Camera fieldOfView=40 enabled=false
                      CameraTarget
                    object Anchor
                      instance furnitureExaminationroom_00_01
              object Cat
                AnimalData family=small_cat
                AnimalObjects
                object spot_back at=0,.5,0 layer=9
                  SphereCollider radius=.5
                  AnimalObject type=collider position=back
                object spot_head at=.7,.8,0 layer=9
                  SphereCollider radius=.2
                  AnimalObject type=collider position=head
                object spot_chest at=.45,.4,0 layer=9
                  SphereCollider radius=.15
                  AnimalObject type=collider position=chest
                object spot_stomach at=0,.2,0 layer=9
                  SphereCollider radius=.15
                  AnimalObject type=collider position=stomach
                object spot_mouth at=.9,.7,0 layer=9
                  SphereCollider radius=.08
                  AnimalObject type=collider position=mouth
                object dock_back at=-1.5,.8,0 turn=0,90,0
                  Camera fieldOfView=35 enabled=false
                  CameraTarget
                  AnimalObject type=dockingPoint position=back
        )");
        Inventory::instance->Init();
        Inventory::instance->InitSaveGame();
        UIRewards::instance->Init();
        MinigameManager::instance->Init();
        IngameUI::targetXp = {200, 680};
        cat = &world.Find("Cat")->Require<AnimalData>();
        // The species goes into the save record and the live component together, so that the two
        // cannot disagree.
        cat->saveData().certificate = cat->certificate = AnimalCertificate::cat;
        room().SetAnimal(cat, false);
        Room::selected = &room();
        CamControl::SetFreeMode(true);
        Step();
    }

    // The sound option is static and would otherwise stay on for the next test.
    void TearDown() override {
        Options::playSounds = false;
        SceneTest::TearDown();
    }

    Room& room() const { return world.Find("Clinic/Main/Exam")->Require<Room>(); }
    // The cast is to a reference, so a running game of another kind throws std::bad_cast here
    // instead of handing back a null pointer.
    static MinigameSimpleItemDrop& game() {
        return dynamic_cast<MinigameSimpleItemDrop&>(*MinigameManager::activeGame);
    }
    // Starts the therapy through the manager and lets 0.6 s pass before handing out the game, so
    // that a drag which follows does not fall into the start. The reference must not be used once
    // the game has ended.
    MinigameSimpleItemDrop& Start(TherapyID therapy) {
        EXPECT_TRUE(MinigameManager::StartMinigame(therapy));
        Run(.6F);
        return game();
    }
    Object& SlotOf(ItemVariation variation) const {
        return BarSlot(*world.Find("Inventory/Bar/Bar/Tray/Std"), variation);
    }
    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }
    void DragTo(ItemVariation item, Finger::Spot to) { finger.Drag(SlotOf(item), to, 12); }
    // Adds up the experience of the reward icons that still exist: 0 before a reward and again
    // when the last icon is gone.
    static int Flying() {
        int xp = 0;
        for (const Ref<RewardIcon>& icon : UIRewards::instance->objects)
            xp += icon->rewardValue;
        return xp;
    }
    static int Count(ItemVariation variation) { return Inventory::GetItem(variation)->count; }

    AnimalData* cat = nullptr;
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    // The centre of the spot_back sphere, whose radius is 0.5.
    const Vec3 onBack{0, .5F, 0};
    // 1.8 to the side of the cat's middle. Seen from Cam, the line through this point passes the
    // centre of spot_back at about 1.7, well outside its radius of 0.5, so a drop here hits no
    // part of the cat.
    const Vec3 beside{0, .3F, 1.8F};
};

TEST_F(ItemDrop, MedicineBesideThePatientIsRefusedAndOnItWorksAfterItsExperienceHasFlown) {
    const AudioCapture output;
    Options::playSounds = true;
    MinigameSimpleItemDrop& medicine = Start(TherapyID::medication_Antibiotic);
    const int xpBefore = PlayerData::playerXP();

    // A refused drop leaves the game waiting, so the same game can take the second drag below. The
    // only trace of the refusal is a single voice.
    DragTo(ItemVariation::antibiotic_std, OnScreen(beside));
    EXPECT_EQ(medicine.phase, MinigamePhase::waitForItem);
    EXPECT_EQ(output.voices.size(), 1U);
    EXPECT_TRUE(UIRewards::instance->objects.empty());

    DragTo(ItemVariation::antibiotic_std, OnScreen(onBack));
    EXPECT_EQ(medicine.phase, MinigamePhase::done);
    EXPECT_EQ(medicine.usedItem, ItemVariation::antibiotic_std);
    EXPECT_TRUE(medicine.stdFxObj->IsActive());
    // The reward has two parts, the game's own and the bonus of the item used. The sum is compared
    // twice: first as icons in flight, then as the player's gain once they have landed.
    const int expected = medicine.rewardXP + Inventory::GetItem(ItemVariation::antibiotic_std)->xpBonus;
    EXPECT_EQ(Flying(), expected);

    // The game waits for the points to land before it ends, and the patient is free again.
    Step();
    EXPECT_TRUE(MinigameManager::activeGame);
    Run(4);
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(PlayerData::playerXP(), xpBefore + expected);
}

// Runs the treat game once for each row of the table with its targets replaced, then once more for
// a drop on the bar.
TEST_F(ItemDrop, WhereADropCountsFollowsTheTargetsAndTheBarItselfIsIgnored) {
    struct Case {
        std::string_view name;
        std::vector<AnimalObjectPosition> targets;
        Vec3 where;
        bool counts;
    };
    const AudioCapture output;
    Options::playSounds = true;
    // An empty list accepts a drop anywhere. So does a list that starts with undef, even though
    // back follows it: the same point beside the cat is refused for {back} and accepted for
    // {undef, back}.
    for (const Case& drop :
         {Case{"beside", {AnimalObjectPosition::back}, beside, false},
          Case{"on it", {AnimalObjectPosition::back}, onBack, true}, Case{"anywhere", {}, beside, true},
          Case{"undef first", {AnimalObjectPosition::undef, AnimalObjectPosition::back}, beside, true}}) {
        MinigameSimpleItemDrop& treat = Start(TherapyID::giveTreat);
        treat.itemTargets = drop.targets;
        // Counted after the start, so that only voices caused by the drop make up the difference.
        const std::size_t sounds = output.voices.size();
        DragTo(ItemVariation::treat_01, OnScreen(drop.where));
        EXPECT_EQ(treat.phase == MinigamePhase::done, drop.counts) << drop.name;
        // The bad sound for a refusal, the drop sound after an accepted one.
        Run(.5F);
        EXPECT_EQ(output.voices.size(), sounds + 1) << drop.name;
        // After a refusal the game still waits for an item and would never end by itself, so it is
        // closed by hand. An accepted drop ends within the 4 s below.
        if (!drop.counts)
            MinigameManager::OnBack();
        Run(4);
        // Fatal, because the next round must not start while a game is still running.
        ASSERT_FALSE(MinigameManager::activeGame) << drop.name;
    }

    MinigameSimpleItemDrop& treat = Start(TherapyID::giveTreat);
    const std::size_t sounds = output.voices.size();
    const Object& well = *world.Find("Inventory/Bar/Bar/Tray/Std/Slots");
    // 60 below or above the middle of the slots, depending on the screen's y axis, is still on the
    // bar. Such a drop counts as putting the item back: the game keeps waiting and, unlike a
    // refusal, it makes no sound.
    DragTo(ItemVariation::treat_01, Finger::Spot(well).point + Vec2(0, 60));
    EXPECT_EQ(treat.phase, MinigamePhase::waitForItem);
    EXPECT_EQ(output.voices.size(), sounds);
    MinigameManager::OnBack();
}

TEST_F(ItemDrop, ATapInTheBarCountsAndOneItemIsUsedPerCompletedStep) {
    const int before = Count(ItemVariation::treat_01);
    MinigameSimpleItemDrop& treat = Start(TherapyID::giveTreat);
    finger.Tap(SlotOf(ItemVariation::treat_01));
    EXPECT_EQ(treat.phase, MinigamePhase::done);
    // The plain drop takes the item from the stock at once. The same check after the game has
    // ended shows that the ending does not take a second one.
    EXPECT_EQ(Count(ItemVariation::treat_01), before - 1);
    Run(4);
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(Count(ItemVariation::treat_01), before - 1);

    // Closed before an item was taken: nothing is used.
    Start(TherapyID::giveTreat);
    MinigameManager::OnBack();
    Run(2);
    EXPECT_EQ(Count(ItemVariation::treat_01), before - 1);
    // A closed game has to leave the bar's listener empty, or the next tap in the bar would still
    // be reported to it.
    EXPECT_EQ(world.Find("Inventory/Bar/Bar/Tray/Std")->Require<IInventoryFrame>().Listener(), nullptr);
}

TEST_F(ItemDrop, TheDropSoundWaitsItsDelayAndIsSkippedWithSoundsOff) {
    for (const bool sounds : {true, false}) {
        // A new capture in each round, so that the voices of the first round do not count in the
        // second.
        const AudioCapture output;
        Options::playSounds = sounds;
        MinigameSimpleItemDrop& medicine = Start(TherapyID::medication_Antibiotic);
        // Set after the start but before the tap, since the delay runs from the moment the item is
        // taken. The checks lie on both sides of it: silence after 0.2 s, one voice after 0.4 s.
        medicine.soundDelay = .3F;
        finger.Tap(SlotOf(ItemVariation::antibiotic_std));
        Run(.2F);
        EXPECT_TRUE(output.voices.empty()) << sounds;
        Run(.2F);
        EXPECT_EQ(output.voices.size(), sounds ? 1U : 0U) << sounds;
        // The pending sound is cleared with sounds off as well, so the delay runs out in the same
        // way and only the voice is missing.
        EXPECT_FALSE(medicine.startItemSound) << sounds;
        Run(4);
    }
}

TEST_F(ItemDrop, EveryItemDropStepHasATemplateWithItsItemPropClipAndSound) {
    std::vector<std::string> played;
    // Value 0 is left out and COUNT is only the end mark. A therapy without a template of its name
    // is skipped, not reported; the checks on the list after the loop catch one that has gone
    // missing.
    for (std::size_t value = 1; value < IndexOf(TherapyID::COUNT); ++value) {
        const auto therapy = static_cast<TherapyID>(static_cast<int>(value));
        const Asset<Template> original = Asset<Template>::Find("minigames/" + NameOf(therapy));
        if (!original)
            continue;
        Object& made = Instantiater::Instantiate(*original, nullptr, false);
        // The docking games build on the item drop, but end in a gesture of their own.
        if (const auto* game = made.Get<MinigameSimpleItemDrop>();
            game && !dynamic_cast<const DockingMinigame*>(game)) {
            played.push_back(NameOf(therapy));
            EXPECT_EQ(game->therapy, therapy);
            EXPECT_NE(Inventory::GetStandard(game->itemType), ItemVariation::none) << NameOf(therapy);
            EXPECT_TRUE(game->soundOnDrop) << NameOf(therapy);
            EXPECT_TRUE(game->stdFxObj && game->stdFxObj->Get<ClipPlayer>()) << NameOf(therapy);
            EXPECT_FALSE(game->locaHint.empty()) << NameOf(therapy);
        }
        made.Destroy();
    }
    EXPECT_THAT(played,
                testing::IsSupersetOf({"giveFood", "giveWater", "cleanBox", "giveTreat", "medication_Antibiotic",
                                       "medication_Mucokinetics", "lab_bloodSample", "lab_skinSample", "lab_microscope",
                                       "patch_back", "patch_bloodsample", "takeTemperature", "vaccination", "cast_fore",
                                       "cast_hind", "discharge"}));
    // The list above names 16 therapies, and this count covers the other 10 as well. Adding or
    // removing an item-drop template means changing the number here.
    EXPECT_EQ(played.size(), 26U);
}

/// A docking game started by hand: the room's camera, the item tapped in the bar, then the move to the cat's back.
class Docking : public ItemDrop {
protected:
    // Does by hand what StartMinigame does for the other tests, because dockGame is not stored
    // under a therapy's name. The game is made the active one before Init, and the manager's
    // OnBack then closes it. On return the item has been taken and the game is waiting for the
    // camera.
    DockingMinigame& StartDocking() {
        Object& made = Instantiater::Instantiate(*Asset<Template>::Find("dockGame"), nullptr, true);
        auto& dock = made.Require<DockingMinigame>();
        MinigameManager::activeGame = &dock;
        dock.Init(TherapyID::bandage_fore, false);
        Run(.6F);
        finger.Tap(SlotOf(ItemVariation::treat_01));
        return dock;
    }
};

TEST_F(Docking, TheItemTakesTheCameraToTheDockAndIsUsedOnlyOnceTheRemovalIsOver) {
    const int before = Count(ItemVariation::treat_01);
    DockingMinigame& dock = StartDocking();
    EXPECT_EQ(dock.phase, MinigamePhase::waitForCam);
    // The props have left the game's own object and hang below the cat's docking marker.
    // Destroying the game's object alone would therefore leave them behind, and
    // delayedDestructable has to point to them.
    EXPECT_EQ(dock.dockingPoint->Parent(), world.Find("Cat/dock_back"));
    EXPECT_EQ(dock.delayedDestructable, dock.dockingPoint);
    EXPECT_EQ(Count(ItemVariation::treat_01), before);

    // One second is enough for the camera to arrive and for the 0.3 s placing clip to finish; only
    // then is it the player's turn.
    Run(1);
    EXPECT_EQ(dock.phase, MinigamePhase::waitForPlayer);
    EXPECT_TRUE(dock.dockingPoint->IsActive());
    dock.ShowProgress(.361F);
    // The label rounds up: 0.361 is 36.1 percent and shows as 37. The clip gets the exact value,
    // not the rounded one.
    EXPECT_EQ(MinigameUI::hintLabel, "37%");
    EXPECT_FLOAT_EQ(dock.animation->NormalizedTime(), .361F);

    // Setting the phase by hand skips the gesture. The item is still in stock one step later and
    // is gone after another 0.5 s, when the 0.3 s removal clip has run out.
    dock.SetPhase(MinigamePhase::waitForRemoval);
    Step();
    EXPECT_EQ(Count(ItemVariation::treat_01), before);
    Run(.5F);
    EXPECT_EQ(Count(ItemVariation::treat_01), before - 1);
    Run(4);
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(Count(ItemVariation::treat_01), before - 1);
}

TEST_F(Docking, ClosingOnTheWayToTheDockLeavesTheCameraAloneAndClosingInTheRemovalUsesNothing) {
    const int before = Count(ItemVariation::treat_01);
    StartDocking();
    // The game listens for the end of the camera's move only while it is on the way. Closing must
    // remove the listener, or the camera's arrival would call a game that has been closed.
    EXPECT_TRUE(CamControl::onTransitionFinished.HasListeners());
    MinigameManager::OnBack();
    EXPECT_FALSE(CamControl::onTransitionFinished.HasListeners());
    Run(1);
    EXPECT_FALSE(MinigameManager::activeGame);

    DockingMinigame& dock = StartDocking();
    Run(1);
    dock.SetPhase(MinigamePhase::waitForRemoval);
    // Closed in the same frame in which the removal began, so its clip never finishes. The final
    // count covers both games of this test: neither has used a treat.
    MinigameManager::OnBack();
    Run(1);
    EXPECT_EQ(Count(ItemVariation::treat_01), before);
}

TEST_F(Docking, StepsSoundAtTheirThresholdsOnceEachAndHigherEachTime) {
    const AudioCapture output;
    Options::playSounds = true;
    DockingMinigame& dock = StartDocking();
    Run(1);
    // Taken once the dock is reached, which leaves out the voices of the start, the tap and the
    // placing.
    const std::size_t first = output.voices.size();
    std::vector<float> pitches;
    // Nine calls give four voices. The first two steps fall among the values up to 0.25, 1 sounds
    // the third and 0.6 the fourth. Going back to 0 does not arm the earlier steps again, so 0,
    // 0.3 and 0.5 stay silent. The pitch rises by 0.2 with each step.
    for (const float progress : {.05F, .1F, .2F, .25F, 1.F, 0.F, .3F, .5F, .6F})
        dock.ShowProgress(progress);
    for (std::size_t i = first; i < output.voices.size(); ++i)
        pitches.push_back(output.voices[i].settings.pitch);
    // One step a call: the full bar sounds the third, and after going back the fourth waits for 0.55.
    EXPECT_THAT(pitches, testing::ElementsAre(1.F, 1.2F, 1.4F, 1.6F));
    MinigameManager::OnBack();
    Run(4);
}

} // namespace
} // namespace vetora
