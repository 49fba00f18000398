/*
 * Runs the shipped minigame interface template in a small scene and checks its overlays, hint,
 * progress bar, pointing hand and touch handling. The fixture builds the texts, a camera and the
 * interface, then calls Init on the group, which hides the overlays and fills the lookup that
 * MinigameUI::Screen reads. That lookup and the current screen are reached through static calls,
 * so a second MinigameUI that is initialised takes them over. Tests drive those static calls or a
 * single help screen, then look the resulting objects up by path.
 */
#include "app/Components.h"
#include "device/Description.h"
#include "device/Locale.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Group.h"
#include "minigames/IMinigame.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "minigames/SimpleHelpScreen.h"
#include "support/Finger.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/screens/UIManager.h"

namespace vetora {
namespace {

using testing::ElementsAre;

/// The game's own minigame screen, in English, before a camera 10 units away.
class MinigameScreenTest : public SceneTest {
protected:
    // Components are registered before the first template is instantiated, because templates name
    // their components by type. Init runs before the first Step, so each test starts with a filled
    // table and one finished frame.
    MinigameScreenTest() : SceneTest(true) {
        RegisterAllComponents(registry);
        Asset<Template>("loca/services")->Instantiate();
        Build("object Eye at=0,0,-10\n  Camera\n");
        group = &Build("object Interface\n  instance minigames/ui/minigame Minigame\n")
                     .Find("Minigame")
                     ->Require<MinigameUI>();
        group->Init();
        Step();
    }

    // The path is relative to the interface's root object and must exist, since the result of Find
    // is dereferenced directly.
    Object& At(std::string_view path) const { return *group->GetObject().Find(path); }
    SimpleHelpScreen& Help(std::string_view name) const {
        return At("Screens/" + std::string(name)).Require<SimpleHelpScreen>();
    }
    /// A spot of the interface at a screen point.
    Object& Spot(Vec2 point) {
        // Every spot gets a numbered root with its own canvas, so several can stand side by side
        // in one test. The position is set on the mark, not the root, and is read as screen
        // points.
        Object& made = Build("object Spot" + std::to_string(++spots) + "\n  Canvas\n  object Mark\n    Rect size=10\n");
        Object& mark = *made.Find("Mark");
        mark.SetPosition(Vec3(point, 0));
        return mark;
    }
    /// Where the hand's finger points, as a direction on the screen.
    static Vec2 Pointing(const Object& hand) {
        // Turning the up vector by the hand's rotation gives (0,1) for an upright hand and (-1,0)
        // for one turned by +90 degrees about z.
        const Vec3 up = hand.Rotation() * Vec3(0, 1, 0);
        return {up.x, up.y};
    }
    static Vec2 OnScreen(const Object& hand) { return {hand.Position().x, hand.Position().y}; }

    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    // Members are constructed before the constructor's body runs, so the locale is already in
    // place when the texts are instantiated.
    device::Locale locale{"en_US"};
    device::Description description;
    // Not owned: the component belongs to the scene's object, and the constructor sets this
    // pointer.
    MinigameUI* group = nullptr;
    int spots = 0;
};

// Compares each axis on its own with a tolerance of .01, and prints the actual point when it
// fails.
MATCHER_P2(Near, x, y, "") {
    *result_listener << "at " << arg.x << "," << arg.y;
    return std::abs(arg.x - x) < .01F && std::abs(arg.y - y) < .01F;
}

TEST_F(MinigameScreenTest, EveryKindWithAScreenHasItsSlotAndAllStartHidden) {
    for (const MinigameScreenID id :
         {MinigameScreenID::rub, MinigameScreenID::bandage, MinigameScreenID::suturation,
          MinigameScreenID::disinfection, MinigameScreenID::pick, MinigameScreenID::ultrasonic, MinigameScreenID::xray,
          MinigameScreenID::spirometry, MinigameScreenID::cardiogram, MinigameScreenID::weigh}) {
        IMinigameScreen* screen = MinigameUI::Screen(id);
        ASSERT_TRUE(screen) << NameOf(id);
        EXPECT_EQ(screen->id, id);
        EXPECT_FALSE(screen->GetObject().IsActive()) << NameOf(id);
        EXPECT_TRUE(dynamic_cast<SimpleHelpScreen*>(screen)) << NameOf(id);
    }
    EXPECT_FALSE(MinigameUI::Screen(MinigameScreenID::none));
    EXPECT_FALSE(MinigameUI::Screen(MinigameScreenID::UNUSED));
    EXPECT_TRUE(At("Screens/Pick").Get<HelpScreenPick>());
    EXPECT_EQ(MinigameUI::currentScreen(), MinigameScreenID::none);
}

TEST_F(MinigameScreenTest, SettingAScreenSwapsTheOverlayAndAMissingOneIsNamed) {
    MinigameUI::SetScreen(MinigameScreenID::xray);
    EXPECT_TRUE(At("Screens/Xray").IsActive());
    MinigameUI::SetScreen(MinigameScreenID::weigh);
    EXPECT_FALSE(At("Screens/Xray").IsActive());
    EXPECT_TRUE(At("Screens/Weigh").IsActive());
    MinigameUI::Hide();
    EXPECT_FALSE(At("Screens/Weigh").IsActive());
    // Hide only switches the overlay off and keeps the current id, whereas setting the screen to
    // none, below, resets the id as well.
    EXPECT_EQ(MinigameUI::currentScreen(), MinigameScreenID::weigh);

    MinigameUI::SetScreen(MinigameScreenID::rub);
    MinigameUI::SetScreen(MinigameScreenID::none);
    EXPECT_FALSE(At("Screens/Rub").IsActive());
    EXPECT_EQ(MinigameUI::currentScreen(), MinigameScreenID::none);

    const LogCapture log;
    MinigameUI::SetScreen(MinigameScreenID::UNUSED);
    EXPECT_THAT(log.errors, ElementsAre("MinigameUI.SetScreen - screen not set: UNUSED"));
    // The id is recorded even though no overlay belongs to it, so currentScreen alone does not
    // prove that something is shown.
    EXPECT_EQ(MinigameUI::currentScreen(), MinigameScreenID::UNUSED);
    EXPECT_FALSE(MinigameUI::OnBack());
}

// A is found first and keeps the id. B is inactive and still counts as a duplicate, so inactive
// children are scanned too. C shows that Init goes on after the error and hides the remaining
// screens.
TEST_F(MinigameScreenTest, TwoScreensWithOneIdKeepTheFirst) {
    Object& second = Build(R"(
        object Second
          MinigameUI screensParent=Screens
          object Screens
            object A
              SimpleHelpScreen id=rub
            object B active=false
              IMinigameScreen id=rub
            object C
              IMinigameScreen id=xray
    )");
    const LogCapture log;
    second.Require<MinigameUI>().Init();
    EXPECT_THAT(log.errors, ElementsAre("MinigameUI.Init(): screen already set: rub"));
    EXPECT_EQ(&MinigameUI::Screen(MinigameScreenID::rub)->GetObject(), second.Find("Screens/A"));
    EXPECT_FALSE(MinigameUI::Screen(MinigameScreenID::bandage)) << "the table is the new group's alone";
    EXPECT_FALSE(second.Find("Screens/C")->IsActive());
}

TEST_F(MinigameScreenTest, TheHintShowsItsTextAndHidesWithoutOne) {
    MinigameUI::SetHintText("MINIGAME_HINT_HAND");
    EXPECT_TRUE(At("Top/Hint").IsActive());
    EXPECT_EQ(At("Top/Hint/Text").Require<Text>().GetText(), "Do what the hand shows you!");
    for (const std::string id : {"", "MINIGAME_NO_SUCH_HINT"}) {
        // The hint is shown again before each id, so the check sees what that id does and not a
        // state left by the previous round.
        MinigameUI::SetHintText("MINIGAME_HINT_HAND");
        MinigameUI::SetHintText(id);
        EXPECT_FALSE(At("Top/Hint").IsActive()) << id;
    }
    MinigameUI::SetHintText("MINIGAME_HINT_HAND");
    MinigameUI::HideHint();
    EXPECT_FALSE(At("Top/Hint").IsActive());
}

TEST_F(MinigameScreenTest, TheProgressBarShowsItsShareAndLabel) {
    // Share and label are passed separately; the bar does not derive one from the other.
    MinigameUI::ShowHintProgress(.25F, "1/4");
    EXPECT_TRUE(At("Top/Progress").IsActive());
    EXPECT_FLOAT_EQ(At("Top/Progress/Bar").Require<Slider>().Value(), .25F);
    EXPECT_EQ(At("Top/Progress/Label").Require<Text>().GetText(), "1/4");
    MinigameUI::HideHintProgress();
    EXPECT_FALSE(At("Top/Progress").IsActive());
}

TEST_F(MinigameScreenTest, TheHandStandsOnItsStartAndTurnsToItsTarget) {
    SimpleHelpScreen& help = Help("Bandage");
    MinigameUI::SetScreen(MinigameScreenID::bandage);
    Object& start = Spot({640, 360});
    // Each direction is the normalised offset from the start at (640,360): the target (740,460)
    // gives (100,100), whose length is about 141.4, hence .7071 on both axes.
    const std::vector<std::pair<Vec2, Vec2>> table{
        {{440, 360}, {-1, 0}}, // to the left: turned by +90 degrees
        {{840, 360}, {1, 0}},  // to the right
        {{640, 600}, {0, 1}},  // straight up
        {{740, 460}, {.7071F, .7071F}},
    };
    for (const auto& [target, direction] : table) {
        help.SetHelp(&start, &Spot(target), true);
        Object& hand = At("Screens/Bandage/Hand");
        EXPECT_TRUE(hand.IsActive());
        EXPECT_THAT(OnScreen(hand), Near(640.F, 360.F));
        EXPECT_THAT(Pointing(hand), Near(direction.x, direction.y)) << target.x << "," << target.y;
    }
    // Checks the sign of the angle itself, and leaves the hand turned by 90 degrees so that the
    // upright cases below have something to reset.
    help.SetHelp(&start, &Spot({440, 360}), true);
    EXPECT_NEAR(At("Screens/Bandage/Hand").LocalEuler().z, 90, .01F);

    // Without a target, or with the start as its target, the hand stands upright.
    for (Object* target : {static_cast<Object*>(nullptr), &start}) {
        // A target equal to the start gives an offset of length zero, which has no direction, so
        // it must end upright just like a missing target.
        help.SetHelp(&start, target, true);
        EXPECT_THAT(Pointing(At("Screens/Bandage/Hand")), Near(0.F, 1.F));
    }
}

TEST_F(MinigameScreenTest, TheHandFollowsAnObjectOfTheSceneAndItsOtherForm) {
    SimpleHelpScreen& help = Help("Rub");
    MinigameUI::SetScreen(MinigameScreenID::rub);
    help.SetAnchors(&Spot({100, 100}), &Spot({100, 600}));
    EXPECT_TRUE(help.anchorStart2D);
    Object& paw = Build("object Paw at=1,0,0\n");
    // The paw is an object of the world without a canvas, so the start is no longer taken as a
    // screen point but projected through the main camera.
    help.SetStartAnchor(&paw);
    EXPECT_FALSE(help.anchorStart2D);
    help.ShowHelp(true, true);
    Object& hand = At("Screens/Rub/HandTurn");
    EXPECT_TRUE(hand.IsActive());
    EXPECT_FALSE(At("Screens/Rub/Hand").IsActive());
    const Vec3 seen = Camera::Main()->WorldToScreen(paw.Position());
    EXPECT_THAT(OnScreen(hand), Near(seen.x, seen.y));
    EXPECT_GT(seen.z, 0) << "the paw is in sight";
    // Keeps the check meaningful: were the paw seen at the middle, a hand that was merely centred
    // would pass too.
    EXPECT_GT(std::abs(seen.x - 640), 10);

    paw.SetPosition({-1, 1, 0});
    // The hand catches up during a frame, not when the paw is moved, so a Step must come first.
    Step();
    const Vec3 moved = Camera::Main()->WorldToScreen(paw.Position());
    EXPECT_THAT(OnScreen(hand), Near(moved.x, moved.y));
    // posStart is measured from the middle of the screen, (640,360), while the hand's position is
    // absolute.
    EXPECT_THAT(help.posStart, Near(moved.x - 640, moved.y - 360));

    help.HideHelp();
    EXPECT_FALSE(hand.IsActive());
}

TEST_F(MinigameScreenTest, FingersReachTheSceneThroughEverythingButTheCloseButton) {
    // The low canvas order puts the catcher beneath the interface, so a point counts as the scene
    // only if nothing above it takes the touch.
    Build("object Catcher\n  Canvas order=-100\n  HitArea\n  SceneInput\n");
    MinigameUI::SetHintText("MINIGAME_HINT_HAND");
    MinigameUI::ShowHintProgress(.5F, "1/2");
    MinigameUI::SetScreen(MinigameScreenID::rub);
    Help("Rub").SetHelp(&Spot({640, 300}), nullptr, true);
    group->Show(true, UIStateID::minigame, UIStateID::undef, false);
    // Gives the group time to fade in; the assertion on alpha makes sure the touches are tested on
    // a fully shown interface.
    Run(.5F);
    ASSERT_FLOAT_EQ(group->GetObject().Require<Group>().Alpha(), 1);
    const Box2 close = At("Close").Require<Rect>().ScreenBounds();
    const Box2 hint = At("Top/Hint").Require<Rect>().ScreenBounds();
    EXPECT_FALSE(IMinigame::IsOnScene(close.Center()));
    // The three points are the hint, the spot where the hand stands and a place on the overlay
    // away from both.
    for (const Vec2 point : {hint.Center(), Vec2(640, 300), Vec2(640, 100)})
        EXPECT_TRUE(IMinigame::IsOnScene(point)) << point.x << "," << point.y;
}

TEST_F(MinigameScreenTest, ATapOnTheCloseButtonEndsTheRunningGame) {
    group->Show(true, UIStateID::minigame, UIStateID::undef, false);
    Run(.5F);
    Object& game = Build("object Game\n  IMinigame therapy=cleanBox\n");
    // The game is made active by hand, without the manager's start, so the tap has just a bare
    // IMinigame to end.
    MinigameManager::activeGame = &game.Require<IMinigame>();
    finger.Tap(At("Close"));
    EXPECT_FALSE(MinigameManager::activeGame);
    // The active game is cleared by the time the tap returns, but its object is looked for only
    // after another frame.
    Step();
    EXPECT_FALSE(world.Find("Game"));
}

} // namespace
} // namespace vetora
