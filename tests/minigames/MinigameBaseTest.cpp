/*
 * Exercises what minigames share, on a small test game: the idle help, the ways to end, the
 * camera's way back, device buttons, the dataset lookup and hidden props. The fixture puts a cat
 * into the reception, where the cleanBox step starts without a teleport. Instead of playing with a
 * finger, the tests set the phase, flags and counters of the running game themselves and then let
 * frames run, in which the game reacts. References to props are taken before an ending, because
 * they turn empty once the object is destroyed.
 */
#include "core/patients/AnimalData.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigames/Button3D.h"
#include "minigames/HidableObject.h"
#include "minigames/MinigameDataset.h"
#include "minigames/MinigameScene.h"
#include "support/LogCapture.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/rewards/UIRewards.h"

namespace vetora {
namespace {

using testing::ElementsAre;

class MinigameBaseTest : public MinigameScene {
protected:
    // The rewards object must exist before Flying() runs, which reaches it through
    // UIRewards::instance. The cat is the patient of the games that Start() begins.
    MinigameBaseTest() {
        Build("object Rewards\n  UIRewards\n");
        CatIn(room("Reception"));
    }

    // The game is dereferenced right after the start, so call this only while no other game runs.
    // With one still active the start is refused and the old game would come back.
    TestGame& Start() {
        MinigameManager::StartMinigame(TherapyID::cleanBox);
        return *game();
    }
    Object& Hand() const { return *world.Find("Screens/Rub/Hand"); }
    Object& Turn() const { return *world.Find("Screens/Rub/Turn"); }
    /// An icon that stays in the air until the test lets it land.
    Ref<RewardIcon> Flying() {
        RewardIcon& icon = Build("object Icon\n  RewardIcon type=xp\n").Require<RewardIcon>();
        // The icon is listed by hand, without a reward being given. A done game waits for it until
        // the test marks it collected and empties the list.
        icon.state = RewardIcon::State::grow;
        UIRewards::instance->objects.emplace_back(&icon);
        return &icon;
    }
};

TEST_F(MinigameBaseTest, TheSetUpShowsTheScreenHidesTheHandAndTheProgressAndPlacesThePatient) {
    // Shown beforehand, so that the inactive progress below proves that the set-up hid it.
    MinigameUI::ShowHintProgress(.5F, "1/2");
    TestGame& running = Start();
    EXPECT_EQ(running.phase, MinigamePhase::waitForItem);
    EXPECT_TRUE(world.Find("Screens/Rub")->IsActive());
    EXPECT_FALSE(world.Find("Screens/Bandage")->IsActive());
    EXPECT_FALSE(world.Find("Minigame/Progress")->IsActive());
    EXPECT_FALSE(world.Find("Minigame/Hint")->IsActive()) << "the template has no hint";
    EXPECT_FALSE(Hand().IsActive());
}

TEST_F(MinigameBaseTest, TheHandAppearsAfterThreeIdleSecondsAndAgainThreeSecondsAfterAGesture) {
    TestGame& running = Start();
    // Longer than the delay of three seconds, but in waitForItem, where idling does not bring up
    // the hand.
    Run(4);
    EXPECT_FALSE(Hand().IsActive()) << "only while the player is to act";
    running.phase = MinigamePhase::waitForPlayer;
    // 2.9 s stay below the delay and .15 s more make 3.05 s. The hand still hidden at 2.9 s also
    // shows that the four seconds before were not counted.
    Run(2.9F);
    EXPECT_FALSE(Hand().IsActive());
    Run(.15F);
    EXPECT_TRUE(Hand().IsActive());

    // A gesture hides it and holds the count; after it the count starts anew.
    running.dragActive = true;
    running.ShowHelp(false);
    running.idleCounter = 0;
    // Five seconds would exceed the delay, so the hand stays hidden only because dragActive holds
    // the count.
    Run(5);
    EXPECT_FALSE(Hand().IsActive());
    running.dragActive = false;
    Run(2.9F);
    EXPECT_FALSE(Hand().IsActive());
    Run(.15F);
    EXPECT_TRUE(Hand().IsActive());

    // The alternate hand, for the other way round.
    running.ShowHelp(false);
    running.useAlternateHelpObject = true;
    // The count starts at the delay itself, so a single frame is enough to bring up the help.
    running.idleCounter = IMinigame::helpDelay;
    Step();
    EXPECT_TRUE(Turn().IsActive());
    EXPECT_FALSE(Hand().IsActive());
}

TEST_F(MinigameBaseTest, ADoneGameWaitsForItsRewardsToLandAndThenForItsDelay) {
    TestGame& running = Start();
    running.waitAfterFinish = .5F;
    const Ref<RewardIcon> icon = Flying();
    running.phase = MinigamePhase::done;
    // Four times waitAfterFinish: the delay does not run while the icon is in the air.
    Run(2);
    EXPECT_TRUE(MinigameManager::activeGame);
    icon->collected = true;
    UIRewards::instance->objects.clear();
    // Counted from the landing, .4 s are short of the delay of .5 s; the .2 s further down make .6
    // s and end the game.
    Run(.4F);
    EXPECT_TRUE(MinigameManager::activeGame);
    // Taken while the game still runs, as the game may not be asked for it after its end.
    const Ref<Object> props = running.delayedDestructable;
    Run(.2F);
    EXPECT_FALSE(MinigameManager::activeGame);
    // The end hides the screen's object but leaves its id as the current screen.
    EXPECT_EQ(MinigameUI::currentScreen(), MinigameScreenID::rub);
    EXPECT_FALSE(world.Find("Screens/Rub")->IsActive());
    EXPECT_EQ(UIManager::nextState, UIStateID::room);
    EXPECT_FALSE(props) << "the room view destroyed what the game parked";
}

TEST_F(MinigameBaseTest, WithoutADelayTheGameEndsInTheFirstFrameWithNothingInTheAir) {
    TestGame& running = Start();
    running.phase = MinigamePhase::done;
    Step();
    EXPECT_FALSE(MinigameManager::activeGame);
}

TEST_F(MinigameBaseTest, AClosedGameReportsSuccessOnlyOnceTheStepWasAchieved) {
    // Success begins at waitForRemoval: from there on the player's part is achieved, even if the
    // game is closed before it is over.
    const std::vector<std::pair<MinigamePhase, bool>> table{
        {MinigamePhase::waitForItem, false},
        {MinigamePhase::waitForCam, false},
        {MinigamePhase::waitForPlacement, false},
        {MinigamePhase::waitForPlayer, false},
        {MinigamePhase::waitForPicture, false},
        {MinigamePhase::waitForRemoval, true},
        {MinigamePhase::done, true},
        {MinigamePhase::finished, true},
    };
    // Each round relies on the close in the round before, since a start is refused while a game is
    // active.
    for (const auto& [phase, success] : table) {
        TestGame& running = Start();
        running.phase = phase;
        const Ref<Object> props = running.delayedDestructable;
        // Any state but room will do here, so that the room state expected below must come from
        // the close.
        UIManager::nextState = UIStateID::minigame;
        running.OnButton(MinigameButtonID::close);
        // The game is read before the Step below, after which what it parked is gone.
        EXPECT_THAT(running.deInits, ElementsAre(success)) << NameOf(phase);
        EXPECT_EQ(running.phase, MinigamePhase::finished);
        EXPECT_EQ(UIManager::nextState, UIStateID::room) << NameOf(phase);
        Step();
        EXPECT_FALSE(props) << NameOf(phase);
    }
}

TEST_F(MinigameBaseTest, TheScreensCloseButtonEndsTheGameAsTheBackKeyDoes) {
    // No game runs yet, so this press must pass without effect.
    MinigameUI::instance->OnButton("close");
    TestGame& running = Start();
    // Another button of the screen must not end the game; only close does.
    MinigameUI::instance->OnButton("toggle_examination_areas");
    EXPECT_TRUE(MinigameManager::activeGame);
    MinigameUI::instance->OnButton("close");
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_THAT(running.deInits, ElementsAre(false));
}

TEST_F(MinigameBaseTest, ACloseOnTheWayBackSendsTheCameraToTheRoomAndForgetsTheWay) {
    TestGame& running = Start();
    running.phase = MinigamePhase::waitForPlayer;
    running.StartCamBack();
    EXPECT_EQ(running.phase, MinigamePhase::waitForCamBack);
    running.OnClose();
    // The way back was begun from waitForPlayer, with nothing achieved, so the close reports no
    // success.
    EXPECT_THAT(running.deInits, ElementsAre(false));
    // A listener left behind would finish a game that is already closed when the camera arrives.
    EXPECT_FALSE(CamControl::onTransitionFinished.HasListeners());
    Run(1);
    EXPECT_EQ(CamControl::mode, CamMode::fix);
}

TEST_F(MinigameBaseTest, TheWayBackFinishesWhenTheCameraArrives) {
    TestGame& running = Start();
    running.phase = MinigamePhase::waitForPlayer;
    running.StartCamBack();
    // A second call on the way must neither end the game nor keep the arrival from finishing it.
    running.StartCamBack();
    EXPECT_TRUE(MinigameManager::activeGame);
    Run(1);
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(UIManager::nextState, UIStateID::room);
}

TEST_F(MinigameBaseTest, ButtonsUnderTheFingerArePressedOnlyFromTheirNormalState) {
    TestGame& running = Start();
    // The button is put five units along the ray through this screen point, so a finger at (640,
    // 360) hits it and one at (0, 0) misses it.
    const Ray ray = CamControl::GetCamera().ScreenToRay({640, 360});
    Object& made = Build(R"(
        object Device layer=10
          BoxCollider size=1
          Button3D type=cardio_start objNormal=Normal objPressed=Pressed objDeactivated=Off
          object Normal
          object Pressed
          object Off
    )");
    made.SetPosition(ray.origin + ray.direction * 5.F);
    Step();
    Button3D& button = made.Require<Button3D>();
    EXPECT_EQ(running.GetButtonUnderFinger({0, 0}, true), Button3DType::undef);
    // With true the query is a press: it skips a button in these states and leaves its state
    // alone. With false it just tells which button is there, whatever its state.
    for (const Button3DState state : {Button3DState::pressed, Button3DState::deactivated}) {
        button.SetState(state);
        EXPECT_EQ(running.GetButtonUnderFinger({640, 360}, true), Button3DType::undef) << NameOf(state);
        EXPECT_EQ(button.state, state);
        EXPECT_EQ(running.GetButtonUnderFinger({640, 360}, false), Button3DType::cardio_start) << NameOf(state);
    }
    button.SetState(Button3DState::normal);
    EXPECT_TRUE(made.Find("Normal")->IsActive());
    EXPECT_FALSE(made.Find("Off")->IsActive());
    // From normal the same query does press: it returns the type, changes the state and swaps the
    // visible child object.
    EXPECT_EQ(running.GetButtonUnderFinger({640, 360}, true), Button3DType::cardio_start);
    EXPECT_EQ(button.state, Button3DState::pressed);
    EXPECT_TRUE(made.Find("Pressed")->IsActive());
    EXPECT_FALSE(made.Find("Normal")->IsActive());
}

TEST_F(MinigameBaseTest, DatasetsFollowThePatientsSymptomsInOrderBeforeItsClass) {
    DiseaseInfo ticks;
    ticks.id = DiseaseID::D_tick_back;
    ticks.therapies = {TherapyID::xray};
    // The order counts: the tick comes before the itch, and the lookup tries the symptoms in this
    // order.
    ticks.symptoms = {{"", Symptom::mesh_tick_back, 0, 0}, {"", Symptom::animation_itch, 0, 0}};
    Diseases::diseases.at(IndexOf(DiseaseID::D_tick_back)) = ticks;
    AnimalData& cat = Patient(AnimalClass::small_cat);
    AnimalSaveData record = cat.saveData();
    record.disease = DiseaseID::D_tick_back;
    cat.SetSaveData(record, {});

    // The animator state serves as a tag that tells which set was found.
    const auto set = [](AnimalClass family, Symptom symptom, int state) {
        MinigameDataset made;
        made.animalFamily = family;
        made.symptom = symptom;
        made.animatorState = state;
        return made;
    };
    // For the tick, the first symptom, set 1 is passed over as it is for the itch, set 2 as it is
    // for large dogs, and set 3 fits through the class all. Set 4 names the cat's own class but
    // comes later, so 3 is the answer: list order outranks the closer class.
    const std::vector<MinigameDataset> sets{set(AnimalClass::small_cat, Symptom::animation_itch, 1),
                                            set(AnimalClass::large_dog, Symptom::mesh_tick_back, 2),
                                            set(AnimalClass::all, Symptom::mesh_tick_back, 3),
                                            set(AnimalClass::small_cat, Symptom::mesh_tick_back, 4)};
    const MinigameDataset* found = MinigameDataset::FindDataset<MinigameDataset>(sets, cat);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->animatorState, 3);
    // The symptom fits but the class does not, and there is no fallback: the result is null.
    const std::vector<MinigameDataset> dogsOnly{set(AnimalClass::large_dog, Symptom::animation_itch, 1)};
    EXPECT_FALSE(MinigameDataset::FindDataset<MinigameDataset>(dogsOnly, cat));
}

TEST_F(MinigameBaseTest, AHiddenPropComesBackAndOneNeverHiddenIsLeftAsItIs) {
    Object& lamp = Build("object Lamp active=false\n  HidableObject type=xRAy\n");
    auto& prop = lamp.Require<HidableObject>();
    // The lamp was inactive before and was not hidden by the prop, so showing it again must not
    // switch it on.
    prop.Hide(false);
    EXPECT_FALSE(lamp.IsActive());
    lamp.SetActive(true);
    // Now the prop itself hides the lamp and remembers it in hidden, which is what lets the next
    // Hide(false) switch it on again.
    prop.Hide(true);
    EXPECT_FALSE(lamp.IsActive());
    EXPECT_TRUE(prop.hidden);
    prop.Hide(false);
    EXPECT_TRUE(lamp.IsActive());
}

} // namespace
} // namespace vetora
