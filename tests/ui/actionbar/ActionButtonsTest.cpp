/*
 * Checks the bar of action buttons in the small clinic, together with the patient's sliders, the
 * flying status icons and the helper badges. The constructor builds the rules first, then the
 * rewards and the interface, and initialises the bar last. Most tests put a cat into a room, enter
 * that room with an instant switch, and read the buttons or tap them with a finger. Some results
 * come with entering, some a frame later and some with the bar's refresh once a second, so the
 * waiting times matter.
 */
#include "ui/actionbar/ActionButtons.h"

#include "core/balancing/Balancing.h"
#include "core/diseases/Diseases.h"
#include "core/helpers/Helpers.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "minigames/MinigameManager.h"
#include "platform/input/SceneInput.h"
#include "support/AnalyticsCapture.h"
#include "support/Finger.h"
#include "support/LogCapture.h"
#include "ui/actionbar/AnimalAction.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/rewards/UIRewards.h"
#include "ui/screens/UIManager.h"
#include "world/ClinicScene.h"

#include <algorithm>

namespace vetora {
namespace {

using enum ActionButtonType;
using testing::ElementsAre;
using testing::IsEmpty;

/// The small clinic with a bar of all seven buttons, a chart screen to open, a step that is due (an x-ray) and a wait
/// step, the helpers, and the flying status icons. Care levels come from one stroke each, comfort from the box level.
class ActionBar : public ClinicScene {
protected:
    // Sets up the scene from the ground: sprites and clips first, because the later blocks refer
    // to them by name, then the rules, the rewards and the interface.
    ActionBar() {
        resources.Add("xrayIcon", Sprite::assetKind, "");
        resources.Add("roundButton", Sprite::assetKind, "");
        // The two clips are told apart by name. "std" is a button at rest, and the looping "glow"
        // is the highlight.
        AddContent(R"(
            clip std length=.1
              scale . 1
            clip glow length=.5 loop=true
              scale . 0:1 .5:1.1
        )");
        // Xray has an icon of its own, while examination has just the round button, so the two
        // cover both ways to picture the next step. The wait step is there to have a therapy that
        // is not due.
        Build(R"(
            object Core
              Balancing statusByCareCount=1,2,3 statusByComfortLevel=1,2,3 statusByFoodQuality=1,1.5,2 \
                  statusByCondition=.35,.5,.6,.7,.8,.9
              Helpers id=helper
              Diseases
                therapyList
                  - id=xray type=xray rooms=xray buttonIcon=xrayIcon buttonNormal=roundButton
                  - id=examination type=examination rooms=undef buttonNormal=roundButton
                  - id=wait_standard type=wait duration=20 rooms=box
        )");
        Helpers::instance->SetSaveData("", 2);
        // There is a kind for more comfort but none for less, which matches the test on status
        // icons. Food quality and care have both directions.
        Build(R"(
            object Rewards
              UIRewards
              each kind comfortPlus foodQualityPlus foodQualityMinus carePlus careMinus
                object $kind
                  RewardIcon type=$kind
        )");
        UIRewards::instance->Init();
        // The state room shows the bar and the sliders, whereas start and clipboard show just an
        // empty screen. Entering and leaving the bar is therefore a plain change of state.
        Build(R"(
            object Interface
              UIManager
                states
                  - start id=start visibleGroups=Screen isGamestate=true
                  - room id=room visibleGroups=Bar,Sliders isGamestate=true
                  - clipboard id=clipboard visibleGroups=Screen
              object Bar
                Canvas
                ActionButtons bgMainButtons=Care aniButtonStd=std aniButtonHightlight=glow posStatusIcons=Origin \
                    therapyNextIcon=Chart/Next
                  helperMarker
                    - food marker=Food/Helper
                    - water marker=Water/Helper
                    - box marker=Chart/Helper
                AnimalStatusChecker
                object Care
                  Rect fill
                  Image
                each kind Food Water Treat Clean Flap Stroke Chart
                  object $kind
                    Rect bottomLeft size=100
                    Button
                    ClipPlayer std
                    object Helper active=false
                patch Food
                  ActionButton giveFood
                  Rect at=100,100
                patch Water
                  ActionButton giveWater
                  Rect at=250,100
                patch Treat
                  ActionButton giveTreat
                  Rect at=400,100
                patch Clean
                  ActionButton clean
                  Rect at=550,100
                patch Flap
                  ActionButton flap
                  Rect at=700,100
                patch Stroke
                  ActionButton stroke
                  Rect at=850,100
                patch Chart
                  ActionButton clipboard
                  Rect at=1100,100
                  object Next
                    Image
                object Origin at=640,300,0
              object Sliders
                AnimalAction sliderAnimalOverall=Overall sliderStroke=Strokes sliderCare=Care txtEmptyBox=Empty
                object Overall
                  Slider
                object Strokes
                  Slider
                object Care
                  Slider
                object Empty
                  Text "Nobody here"
              object Screen
                UIGroup
        )");
        // The objects get their first frame before the bar and the sliders are initialised.
        Step();
        // A static field that would still hold the last action of the test before.
        ActionButtons::selectedAction = undef;
        Bar().Init();
        AnimalAction::instance->Init();
    }

    /// The status icons have no clips here to end their lives with.
    void TearDown() override {
        // Marks them as collected before the scene goes. A reference may be empty by now, hence
        // the check.
        for (const Ref<RewardIcon>& icon : UIRewards::instance->objects)
            if (icon)
                icon->collected = true;
        ClinicScene::TearDown();
    }

    static ActionButtons& Bar() { return *ActionButtons::instance; }
    // The list is indexed by the button type, and at() throws if the type has no place in it.
    static Object& ButtonObject(ActionButtonType type) { return Bar().buttons.at(IndexOf(type))->GetObject(); }
    static bool Shown(ActionButtonType type) { return ButtonObject(type).IsActiveSelf(); }
    static bool Enabled(ActionButtonType type) { return ButtonObject(type).Require<Button>().IsInteractable(); }
    static bool Highlighted(ActionButtonType type) { return Bar().buttonHighlighted.at(IndexOf(type)); }
    // Tells of the small picture on the chart button, which can be off while the chart button is
    // highlighted.
    static bool NextStepShown() { return Bar().therapyNextIcon->GetObject().IsActiveSelf(); }

    /// The cat in its box with the bowls as given, and the room entered.
    AnimalData& CatInBox(bool water, bool food, bool litter, TherapyID next = TherapyID::undef) {
        // The cat, the bowls and the therapy are set before the room is entered, because entering
        // is what works out the highlights. A bowl changed afterwards enables its button but does
        // not move the highlight.
        AnimalData& cat = Patient(AnimalClass::small_cat);
        auto& box = room<AnimalBox>("CatBox");
        box.SetAnimal(&cat, false);
        Fill(RoomEquipmentType::water, water);
        Fill(RoomEquipmentType::food, food);
        Fill(RoomEquipmentType::clean, litter);
        cat.nextTherapy = next;
        Enter(box);
        return cat;
    }

    void Fill(RoomEquipmentType type, bool full) const {
        // Indexed by the equipment type, so the order has to be that of the enum; the first place
        // has no item.
        static constexpr ItemVariation items[] = {ItemVariation::none, ItemVariation::food_std,
                                                  ItemVariation::water_std, ItemVariation::clean_std};
        RoomEquipment& slot = Slot(room("CatBox"), type);
        if (full)
            slot.SetItem(&ItemOf(items[IndexOf(type)]), 1, false);
        else
            slot.Clear(false);
    }

    void Enter(Room& entered) {
        // The room must be selected before the state changes, as the groups that appear look for
        // the patient in it. The instant style avoids waiting for animations.
        Room::selected = &entered;
        UIManager::instance->SetState(UIStateID::room, UIStateStyle::instant);
        Step();
    }

    // Lists the kinds in the order the icons were made and skips references that are empty by now.
    static std::vector<std::string> StatusIcons() {
        std::vector<std::string> kinds;
        for (const Ref<RewardIcon>& icon : UIRewards::instance->objects)
            if (icon)
                kinds.push_back(NameOf(icon->type));
        return kinds;
    }

    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    AnalyticsCapture analytics;
};

TEST_F(ActionBar, HighlightsTheOneThingThatMattersMost) {
    struct Case {
        bool due, water, food, litter;
        ActionButtonType expected;
    };
    // Each case takes away the reason of the one before. A due step beats three empty bowls, then
    // water beats food, food beats the litter, and with all of it done nothing is highlighted. The
    // third case has water alone missing, to show that it does not need the others.
    for (const Case& c : {Case{true, false, false, false, clipboard}, Case{false, false, false, false, giveWater},
                          Case{false, false, true, true, giveWater}, Case{false, true, false, false, giveFood},
                          Case{false, true, true, false, clean}, Case{false, true, true, true, undef}}) {
        // The wait step stands for "nothing due", so the cat has a therapy in all cases.
        AnimalData& cat = CatInBox(c.water, c.food, c.litter, c.due ? TherapyID::xray : TherapyID::wait_standard);
        // Looks at the other buttons as well, since a second highlight would be just as wrong as a
        // missing one.
        for (const ActionButtonType type : {clipboard, giveWater, giveFood, clean, giveTreat, stroke})
            EXPECT_EQ(Highlighted(type), type == c.expected) << NameOf(type) << " for " << NameOf(c.expected);
        // Undef has no button to look up.
        if (c.expected != undef) {
            const ClipPlayer& player = ButtonObject(c.expected).Require<ClipPlayer>();
            // The glow is the default clip now, so the button falls back to it and not to its
            // resting clip.
            EXPECT_EQ(player.DefaultClip().Name(), "glow");
            EXPECT_TRUE(player.IsPlaying());
        }
        EXPECT_EQ(NextStepShown(), c.due) << "the next step shows only when one is due";
        // The box is emptied and the cat destroyed, so that the next case does not find two
        // patients.
        room("CatBox").SetAnimal(nullptr, false);
        cat.GetObject().Destroy();
        Step();
    }
}

TEST_F(ActionBar, TheNextStepShowsItsButtonIconOrElseItsButtonAndNotWhileThePersonalHelperWorks) {
    AnimalData& cat = CatInBox(true, true, true, TherapyID::xray);
    // Xray names a button icon, and that comes before its round button.
    EXPECT_EQ(Bar().therapyNextIcon->GetSprite().Name(), "xrayIcon");
    // Examination has no icon of its own, so the round button takes its place.
    cat.nextTherapy = TherapyID::examination;
    ActionButtons::UpdateButtons(false);
    EXPECT_EQ(Bar().therapyNextIcon->GetSprite().Name(), "roundButton");
    EXPECT_TRUE(NextStepShown());

    // Makes the helper the personal one of this cat by writing the cat's id into the save data; no
    // helper has actions left.
    Helpers::instance->SetSaveData("<HelpersSaveData><leftActions><int>0</int><int>0</int><int>0</int><int>0</int>"
                                   "<int>0</int></leftActions><helperAnimal>" +
                                       std::to_string(cat.id()) + "</helperAnimal></HelpersSaveData>",
                                   2);
    ActionButtons::UpdateButtons(true);
    EXPECT_FALSE(NextStepShown());
    // Hiding the picture does not touch the highlight, which depends on the therapy alone.
    EXPECT_TRUE(Highlighted(clipboard)) << "the step is still due";
}

TEST_F(ActionBar, TheCareButtonsFollowTheBowlsWithinASecond) {
    CatInBox(true, true, true);
    for (const ActionButtonType type : {giveFood, giveWater, clean, giveTreat, flap, stroke, clipboard})
        EXPECT_TRUE(Shown(type)) << NameOf(type);
    // A full bowl disables its button but leaves it in view. Treat, flap, stroke and chart do not
    // depend on the bowls.
    EXPECT_FALSE(Enabled(giveFood));
    EXPECT_FALSE(Enabled(giveWater));
    EXPECT_FALSE(Enabled(clean));
    for (const ActionButtonType type : {giveTreat, flap, stroke, clipboard})
        EXPECT_TRUE(Enabled(type)) << NameOf(type);
    EXPECT_TRUE(Bar().bgMainButtons->IsEnabled());

    // Empties the bowl without telling the bar, which finds out by its own refresh: not yet after
    // .5 s, but after 1.1 s.
    Fill(RoomEquipmentType::water, false);
    Run(.5F);
    EXPECT_FALSE(Enabled(giveWater));
    Run(.6F);
    EXPECT_TRUE(Enabled(giveWater));
    EXPECT_FALSE(Highlighted(giveWater)) << "the second's refresh leaves the highlights alone";
    EXPECT_FALSE(Enabled(giveFood));
}

TEST_F(ActionBar, APatientThatLeavesTheRoomTakesItsButtonsAlong) {
    AnimalData& cat = Patient(AnimalClass::small_cat);
    // The box shows all seven buttons and the reception just the chart, so both ways of filling
    // the bar must also empty it.
    for (const char* name : {"CatBox", "Reception"}) {
        room(name).SetAnimal(&cat, false);
        Enter(room(name));
        // Without this check the loop below would pass on a bar that never showed anything.
        ASSERT_TRUE(Shown(clipboard)) << name;
        // The room stays selected and the state stays the same; the patient's absence alone has to
        // clear the bar within a frame.
        room(name).SetAnimal(nullptr, false);
        Step();
        for (const ActionButtonType type : {giveFood, giveWater, clean, giveTreat, flap, stroke, clipboard})
            EXPECT_FALSE(Shown(type)) << NameOf(type) << " in " << name;
        EXPECT_FALSE(Bar().activated);
    }
}

TEST_F(ActionBar, OtherRoomsShowOnlyTheChartAndTheReceptionCountsItsTaps) {
    AnimalData& cat = Patient(AnimalClass::small_cat);
    room("Reception").SetAnimal(&cat, true);
    cat.nextTherapy = TherapyID::examination;
    Enter(room("Reception"));
    for (const ActionButtonType type : {giveFood, giveWater, clean, giveTreat, flap, stroke})
        EXPECT_FALSE(Shown(type)) << NameOf(type);
    EXPECT_TRUE(Shown(clipboard));
    EXPECT_FALSE(Bar().bgMainButtons->IsEnabled());
    // The chart shows although the bar does not count as activated, so that flag cannot be used to
    // ask whether a button is visible.
    EXPECT_FALSE(Bar().activated);

    finger.Tap(ButtonObject(clipboard));
    // Read straight after the tap: Screen is the group clipboard needs, and the change is already
    // through.
    EXPECT_EQ(UIManager::currentState, UIStateID::clipboard);
    EXPECT_EQ(ActionButtons::selectedAction, clipboard);
    // An assertion, since front() below needs an entry.
    ASSERT_EQ(analytics.sent.size(), 1U);
    EXPECT_EQ(analytics.sent.front().name, "Lobby_tap");
    EXPECT_THAT(analytics.sent.front().parameters,
                ElementsAre(std::pair<std::string, std::string>("object", "button")));

    // The same patient and the same tap in another room, so a difference in the count can come
    // from the room alone.
    room("Xray").SetAnimal(&cat, false);
    Enter(room("Xray"));
    EXPECT_TRUE(Shown(clipboard));
    finger.Tap(ButtonObject(clipboard));
    EXPECT_EQ(UIManager::currentState, UIStateID::clipboard);
    EXPECT_EQ(analytics.sent.size(), 1U) << "only the reception counts";
}

TEST_F(ActionBar, CareButtonsStartTheirMinigames) {
    Build("object Games\n  MinigameManager");
    CatInBox(false, false, false);
    // Begins after the scene and the cat are in place, so the list holds nothing but what the taps
    // cause.
    const LogCapture log;
    // The order of the taps is the order of the messages below, which are compared one by one. The
    // game for clean is called cleanBox.
    for (const ActionButtonType type : {giveFood, giveWater, giveTreat, clean, stroke}) {
        finger.Tap(ButtonObject(type));
        EXPECT_EQ(ActionButtons::selectedAction, type);
    }
    // The flap has no minigame: each tap turns it over, and the log gets no line for it.
    finger.Tap(ButtonObject(flap));
    EXPECT_TRUE(room<AnimalBox>("CatBox").IsFlapOpen());
    finger.Tap(ButtonObject(flap));
    EXPECT_FALSE(room<AnimalBox>("CatBox").IsFlapOpen());
    // There are no games here, so the manager says which it looked for.
    EXPECT_THAT(log.errors,
                ElementsAre("MinigameManager.InstantiateMinigame: error loading minigame resource giveFood",
                            "MinigameManager.InstantiateMinigame: error loading minigame resource giveWater",
                            "MinigameManager.InstantiateMinigame: error loading minigame resource giveTreat",
                            "MinigameManager.InstantiateMinigame: error loading minigame resource cleanBox",
                            "MinigameManager.InstantiateMinigame: error loading minigame resource stroke"));
}

TEST_F(ActionBar, ActionsWithoutARoomOrAPatientAreReported) {
    const LogCapture log;
    // No room has been entered in this test, so the first check refuses the action.
    Bar().OnAction(Bar().buttons.at(IndexOf(flap)).Get());
    // A room without a patient gets past the first check and stops at the second.
    Room::selected = &room("CatBox");
    Bar().OnAction(Bar().buttons.at(IndexOf(flap)).Get());
    EXPECT_THAT(log.errors, ElementsAre("ActionButtons.OnAction - no room selected!",
                                        "ActionButtons.OnAction - no animal in selected room!"));
    // A refused action is not remembered as the selected one.
    EXPECT_EQ(ActionButtons::selectedAction, undef);
}

TEST_F(ActionBar, TappingThePatientOpensItsChartOnceAndOnlyWhileAStepIsDue) {
    // Built here and not by Patient, because it needs a collider. Patient and tappable object are
    // one and the same, and that is how the bar recognises the tap.
    Object& tappable = Build("object Tappable layer=8\n  AnimalData family=small_cat\n  BoxCollider size=1");
    AnimalData& cat = tappable.Require<AnimalData>();
    // A fixed number that the helper's save data further down repeats as its animal.
    cat.saveData().id = 40;
    room("Reception").SetAnimal(&cat, true);
    cat.nextTherapy = TherapyID::examination;
    Enter(room("Reception"));
    // Shown again without a hide in between, as a state that is entered twice does.
    UIManager::instance->SetState(UIStateID::room, UIStateStyle::instant);
    // If the second showing joined the tap event again, the one tap below would be counted twice.
    Step();

    const PointerEvent tap;
    // A tap on the room itself and a tap on nothing have to be ignored alike.
    SceneInput::onTap.Raise(tap, &room("Reception").GetObject());
    SceneInput::onTap.Raise(tap, nullptr);
    EXPECT_THAT(analytics.sent, IsEmpty()) << "only the patient opens its chart";
    SceneInput::onTap.Raise(tap, &tappable);
    EXPECT_EQ(UIManager::nextState, UIStateID::clipboard);
    ASSERT_EQ(analytics.sent.size(), 1U) << "one tap, one event";
    EXPECT_THAT(analytics.sent.front().parameters,
                ElementsAre(std::pair<std::string, std::string>("object", "animal")));

    // Hidden, the bar no longer listens.
    UIManager::instance->SetState(UIStateID::start, UIStateStyle::instant);
    // The patient still has its step due, so it is the hidden bar that keeps the count at 1.
    SceneInput::onTap.Raise(tap, &tappable);
    EXPECT_EQ(analytics.sent.size(), 1U);

    // In its box during a wait nothing is due, and with its own helper the chart waits for the helper.
    auto& box = room<AnimalBox>("CatBox");
    box.SetAnimal(&cat, false);
    cat.nextTherapy = TherapyID::wait_standard;
    Enter(box);
    // The bar is shown and the patient is right, so the wait step is the one reason left for
    // staying in the room.
    SceneInput::onTap.Raise(tap, &tappable);
    EXPECT_EQ(UIManager::currentState, UIStateID::room);
    // Now a step is due, and the helper alone holds the chart back.
    cat.nextTherapy = TherapyID::xray;
    Helpers::instance->SetSaveData("<HelpersSaveData><leftActions><int>0</int><int>0</int><int>0</int><int>0</int>"
                                   "<int>0</int></leftActions><helperAnimal>40</helperAnimal></HelpersSaveData>",
                                   2);
    ActionButtons::UpdateButtons(true);
    SceneInput::onTap.Raise(tap, &tappable);
    EXPECT_EQ(UIManager::nextState, UIStateID::room);
}

TEST_F(ActionBar, HelperBadgesShowTheHelpersAtWorkOnThisPatient) {
    AnimalData& cat = CatInBox(true, true, true);
    // The positions follow the order of the markers in the scene: food, water, box.
    Object& food = *Bar().helperMarker.at(0).marker;
    Object& water = *Bar().helperMarker.at(1).marker;
    Object& personal = *Bar().helperMarker.at(2).marker;
    EXPECT_FALSE(food.IsActiveSelf());
    // The second number gives the food helper five actions, and an animal of -1 means that nobody
    // has the personal helper.
    Helpers::instance->SetSaveData("<HelpersSaveData><leftActions><int>0</int><int>5</int><int>0</int><int>0</int>"
                                   "<int>0</int></leftActions><helperAnimal>-1</helperAnimal></HelpersSaveData>",
                                   2);
    // New save data alone does not change the badges; they are renewed on this event.
    Helpers::OnStatusChange.Raise(HelperType::food, true);
    EXPECT_TRUE(food.IsActiveSelf());
    EXPECT_FALSE(water.IsActiveSelf());
    EXPECT_FALSE(personal.IsActiveSelf());

    // The food helper has no actions left now, so its badge can only come from the personal
    // helper.
    Helpers::instance->SetSaveData("<HelpersSaveData><leftActions><int>0</int><int>0</int><int>0</int><int>0</int>"
                                   "<int>0</int></leftActions><helperAnimal>" +
                                       std::to_string(cat.id()) + "</helperAnimal></HelpersSaveData>",
                                   2);
    Helpers::OnStatusChange.Raise(HelperType::box, true);
    EXPECT_TRUE(food.IsActiveSelf()) << "the patient's own helper does everything";
    EXPECT_TRUE(water.IsActiveSelf());
    EXPECT_TRUE(personal.IsActiveSelf());
}

TEST_F(ActionBar, StatusIconsRiseForBetterCareAndComfortButNotForLessComfortOrAnotherPatient) {
    AnimalData& cat = CatInBox(true, true, true);
    Step();
    EXPECT_THAT(StatusIcons(), IsEmpty()) << "a new patient sets the levels to compare with";

    // The first stroke lifts the care level, and the new equipment lifts comfort. A frame lies
    // between them, so the icons come in a known order.
    cat.OnStrokeDone();
    Step();
    auto& box = room<AnimalBox>("CatBox");
    box.SetDecoVariation(0, 2, false);
    Step();
    EXPECT_THAT(StatusIcons(), ElementsAre("carePlus", "comfortPlus"));
    // Origin, the place given to the bar for its status icons, is at a height of 300.
    EXPECT_NEAR(UIRewards::instance->objects.front()->startPos.y, 300, 1) << "they rise from above the bar";

    // From 2 back to 1, which is still more than at the beginning: the comparison is with the last
    // level seen.
    box.SetDecoVariation(0, 1, false);
    Step();
    EXPECT_EQ(StatusIcons().size(), 2U) << "less comfort flies nothing";

    // Better food, then worse.
    cat.saveData().foodCount = 1;
    cat.saveData().foodQualitySum = 1.6F;
    Step();
    cat.saveData().foodQualitySum = 1.2F;
    Step();
    EXPECT_THAT(StatusIcons(), ElementsAre("carePlus", "comfortPlus", "foodQualityPlus", "foodQualityMinus"));

    AnimalData& other = Patient(AnimalClass::small_cat);
    // Three strokes against the cat's one. Compared with the cat's level this would be better
    // care, so a missing change of patient would show as a fifth icon.
    for (int i = 0; i < 3; ++i)
        other.OnStrokeDone();
    room("Reception").SetAnimal(&other, true);
    Enter(room("Reception"));
    Step();
    EXPECT_EQ(StatusIcons().size(), 4U) << "another patient flies nothing";
}

TEST_F(ActionBar, TheSlidersFollowTheSelectedPatient) {
    AnimalData& cat = CatInBox(true, true, true);
    const AnimalAction& sliders = *AnimalAction::instance;
    EXPECT_EQ(sliders.currentAnimal.Get(), &cat);
    EXPECT_TRUE(sliders.sliderAnimalOverall->GetObject().IsActiveSelf());
    EXPECT_TRUE(sliders.sliderStroke->GetObject().IsActiveSelf());
    // In the box the stroke slider takes the place of the one for care.
    EXPECT_FALSE(sliders.sliderCare->GetObject().IsActiveSelf());
    // The text for an empty box is cleared while a patient is in it.
    EXPECT_EQ(sliders.txtEmptyBox->GetText(), "");
    cat.OnStrokeDone();
    Step();
    // One stroke out of the three that fill the slider.
    EXPECT_FLOAT_EQ(sliders.sliderStroke->Value(), 1.F / 3);
    EXPECT_FLOAT_EQ(sliders.sliderAnimalOverall->Value(), cat.GetOverallCondition());

    // Start does not show the Sliders group. Hiding it lets go of the patient at once, without
    // another frame, so no slider keeps following an animal out of view.
    UIManager::instance->SetState(UIStateID::start, UIStateStyle::instant);
    EXPECT_FALSE(sliders.currentAnimal);
    EXPECT_FALSE(sliders.sliderAnimalOverall->GetObject().IsActiveSelf());
}

} // namespace
} // namespace vetora
