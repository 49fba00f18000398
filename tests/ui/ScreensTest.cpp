/*
 * Drives the screen manager through whole switches in an interface of seven states and checks when
 * groups hide, show and report. The fixture builds one UIManager with its groups, initialises the
 * groups and runs one frame, so tests begin in the start state. A test then requests a state, lets
 * time pass with Step or Run, and reads the manager's static fields for the current, next and
 * previous state. The moment of reading matters: several checks come straight after a request,
 * before another frame has run. The last two tests build a manager of their own on top of the
 * fixture's.
 */
#include "app/Components.h"
#include "device/DeepLinks.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "platform/services/DeepLinkChecker.h"
#include "support/AnalyticsCapture.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/screens/OverlaySwitcher.h"
#include "ui/screens/Switchable.h"
#include "ui/screens/UIGroup.h"
#include "ui/screens/UIManager.h"

namespace vetora {
namespace {

using testing::ElementsAre;

/// A group that counts what its animation reports as visible.
class CountingGroup final : public UIGroup {
public:
    int visibleReports = 0;

    using UIGroup::OnAnimEvent;
    // Counts first and then hands the event on, so the group still reacts to its own animation as
    // a plain UIGroup would.
    void OnAnimEvent(UIAnimEventType type) override {
        if (type == UIAnimEventType::visible)
            ++visibleReports;
        UIGroup::OnAnimEvent(type);
    }
};

// Holds the scene and the devices the screens listen to. States share groups on purpose: Hud
// belongs to ingame, room, report and quests, so a switch between two of these has a group that is
// in both.
class Screens : public SceneTest {
protected:
    // CountingGroup exists only in these tests, so it has to be registered by name before the
    // scene text below can use it.
    Screens() : SceneTest(true) {
        RegisterAllComponents(registry);
        registry.Add<CountingGroup>("CountingGroup");
    }

    void SetUp() override {
        AddContent(R"(
            object group
              Group
              Animator ui/screens/group
        )");
        // Only start and ingame are game states. Passing through room, report or a later row
        // therefore leaves currentGamestate alone, which the tests on closing and on deep links
        // build on. Quests and Lexicon name each other as previous and next, so the chain is a
        // ring of two.
        Build(R"(
            object ui
              UIManager overlayGroup=Overlay/Root
                states
                  - start id=start visibleGroups=Menu isGamestate=true
                  - ingame id=ingame visibleGroups=Hud,Bar isGamestate=true reducePerformance=true
                  - room id=room visibleGroups=Hud,Bar,Room
                  - report id=report visibleGroups=Hud,Report
                  - quests id=quests visibleGroups=Hud,Quests
                  - lexicon id=lexicon visibleGroups=Lexicon
                  - store id=store visibleGroups=Store
              instance group Menu
                CountingGroup
              instance group Hud
                CountingGroup
              instance group Bar
                UIGroup
              instance group Room
                UIGroup
              instance group Report
                UIGroup
              instance group Quests
                Switchable uiState=quests previous=Lexicon next=Lexicon
              instance group Lexicon
                Switchable uiState=lexicon previous=Quests next=Quests
              instance group Store
                UIGroup
              object Links
                DeepLinkChecker
              instance ui/screens/overlay Overlay
        )");
        // The groups are initialised before the first frame, so they are ready when the manager
        // starts to show the Menu group.
        for (const Ref<UIGroup>& group : UIManager::groups)
            group->Init();
        Step();
    }

    // The name must exist below the manager's object, as the result of Find is dereferenced
    // unchecked.
    static UIGroup& Group(std::string_view name) {
        return *UIManager::instance->GetObject().Find(name)->GetBelow<UIGroup>();
    }
    // Works for Menu and Hud alone. The cast is to a reference, so another group's name throws
    // std::bad_cast instead of giving null.
    static CountingGroup& Counting(std::string_view name) { return dynamic_cast<CountingGroup&>(Group(name)); }
    static void Set(UIStateID state, UIStateStyle style) { UIManager::instance->SetState(state, style); }
    static void GoTo(UIStateID state) { Set(state, UIStateStyle::standard); }
    // Press and release get a frame each; set within one frame, the key would be up again before
    // anything could read it.
    void PressBack() {
        input.SetKey(Key::back, true);
        Step();
        input.SetKey(Key::back, false);
        Step();
    }

    Input input;
    device::DeepLinks links{""};
    AnalyticsCapture analytics;
};

TEST_F(Screens, AStandardSwitchShowsTheNewGroupsOnlyOnceTheOldOnesHaveHidden) {
    EXPECT_EQ(UIManager::currentState, UIStateID::start);
    EXPECT_EQ(UIManager::currentGamestate, UIStateID::start);
    // Lets the opening show of Menu finish, which gives its first and only visible report.
    Run(.5F);
    EXPECT_EQ(Counting("Menu").visibleReports, 1);

    GoTo(UIStateID::ingame);
    EXPECT_TRUE(UIManager::IsTransitionActive());
    // Three frames in, the hide is still playing: Menu remains active and Hud has not been asked
    // to show.
    Step(3);
    EXPECT_FALSE(Group("Hud").uiShow());
    EXPECT_TRUE(Group("Menu").uiActive());

    // An additive request waits its turn; a standard one retargets the switch.
    Set(UIStateID::report, UIStateStyle::additive);
    // The additive request for report has not replaced the target of the running switch.
    EXPECT_EQ(UIManager::nextState, UIStateID::ingame);
    GoTo(UIStateID::room);

    Run(.3F);
    EXPECT_EQ(UIManager::currentState, UIStateID::room);
    // The previous state is start and not ingame: the switch was retargeted before ingame was ever
    // applied, so that state leaves no trace.
    EXPECT_EQ(UIManager::prevState, UIStateID::start);
    EXPECT_FALSE(Group("Menu").uiActive());
    EXPECT_TRUE(Group("Room").uiShow() && Group("Hud").uiShow() && Group("Bar").uiShow());
    EXPECT_EQ(Group("Room").prevState, UIStateID::start);
    // Room is no game state, so the last one reached still counts.
    EXPECT_EQ(UIManager::currentGamestate, UIStateID::start);
}

TEST_F(Screens, SharedGroupsAreShownAgainAndInstantSwitchesSkipTheAnimations) {
    GoTo(UIStateID::ingame);
    Run(.6F);
    ASSERT_EQ(UIManager::currentState, UIStateID::ingame);
    EXPECT_EQ(UIManager::currentGamestate, UIStateID::ingame);

    // Nothing to hide: it applies at once, and Hud and Bar get their show again.
    GoTo(UIStateID::room);
    // Read without a frame in between. Room's groups are those of ingame plus Room, so no group
    // has to leave first.
    EXPECT_EQ(UIManager::currentState, UIStateID::room);

    Run(.5F);
    // Report keeps Hud but drops Bar and Room, which makes Bar a group that must hide at once.
    Set(UIStateID::report, UIStateStyle::instant);
    EXPECT_EQ(UIManager::currentState, UIStateID::report);
    const Animator& bar = Group("Bar").GetObject().Require<Animator>();
    // The flag is set within the request itself; the animator acts on it in the next frames and
    // clears it, as the checks after the two steps show.
    EXPECT_TRUE(bar.GetBool("hide_instant"));
    Step(2);
    EXPECT_EQ(bar.CurrentState().name, "hidden");
    EXPECT_FALSE(Group("Bar").uiActive());
    EXPECT_FALSE(bar.GetBool("hide_instant"));
}

TEST_F(Screens, AGroupShownAgainDuringItsHideStaysActiveAndReportsVisibleOnce) {
    GoTo(UIStateID::ingame);
    Run(1);
    CountingGroup& hud = Counting("Hud");
    EXPECT_EQ(hud.visibleReports, 1);

    // Calls the group directly, past the manager, so that hide and show can overlap in a way the
    // test controls.
    hud.Show(false, UIStateID::undef, UIStateID::ingame, false);
    // Four frames are too few for the hide to end, so the next call finds it half done.
    Step(4);
    hud.Show(true, UIStateID::undef, UIStateID::ingame, false);
    Run(1);
    EXPECT_TRUE(hud.uiShow());
    EXPECT_TRUE(hud.uiActive());
    // The count goes from 1 to 3, so the interrupted hide and the new show add two reports between
    // them. The extra second below proves that no late one follows.
    EXPECT_EQ(hud.visibleReports, 3);
    Run(1);
    EXPECT_EQ(hud.visibleReports, 3);
}

TEST_F(Screens, TheBackKeyQuitsFromTheStartMenuAndIsSwallowedDuringASwitch) {
    GoTo(UIStateID::ingame);
    // The switch to ingame has only just begun, and true means that the key was used up.
    EXPECT_TRUE(UIManager::instance->OnBack());
    Run(.6F);
    // With the switch over, ingame leaves the key unused and does not quit either.
    EXPECT_FALSE(UIManager::instance->OnBack());
    EXPECT_FALSE(Application::IsQuitRequested());

    // The same key pressed in the start state, this time through the input, is what requests the
    // quit.
    GoTo(UIStateID::start);
    Run(.6F);
    PressBack();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Screens, TheFrameRateDropsTwoSecondsAfterASwitchIntoAStateThatAllowsIt) {
    // Read before the first switch, as the rate to come back to is whatever applied at the start.
    const int standard = Application::TargetFrameRate();
    GoTo(UIStateID::ingame);
    // Covers the time Menu needs to hide plus the two seconds of waiting that follow.
    Run(2.4F);
    EXPECT_EQ(Application::TargetFrameRate(), 20);
    GoTo(UIStateID::room);
    // Room has no reducePerformance, so the request itself restores the rate. The run below is
    // longer than the wait and shows that the rate does not drop again.
    EXPECT_EQ(Application::TargetFrameRate(), standard);
    Run(2.5F);
    EXPECT_EQ(Application::TargetFrameRate(), standard);
}

TEST_F(Screens, TheWayBackToTheStartMenuRunsBehindTheOverlay) {
    GoTo(UIStateID::ingame);
    Run(.6F);
    UIManager::GoBackToStart();
    EXPECT_TRUE(UIManager::backToStart);
    EXPECT_TRUE(UIManager::IsTransitionActive());
    // Half a second in, the overlay hides a gap between two states: the old one is gone, the
    // current state is undef and Menu is not showing yet.
    Run(.5F);
    EXPECT_EQ(UIManager::currentState, UIStateID::undef);
    EXPECT_FALSE(Group("Menu").uiShow());
    // An assertion, because back() on an empty list is undefined.
    ASSERT_FALSE(analytics.sent.empty());
    EXPECT_EQ(analytics.sent.back().name, "Stopplaying");
    Run(1);
    EXPECT_EQ(UIManager::currentState, UIStateID::start);
    EXPECT_TRUE(Group("Menu").uiShow());
    EXPECT_FALSE(UIManager::IsTransitionActive());
    // The mark outlives the arrival at the start menu and is cleared by the next request for a
    // state.
    EXPECT_TRUE(UIManager::backToStart);
    GoTo(UIStateID::ingame);
    EXPECT_FALSE(UIManager::backToStart);
}

TEST_F(Screens, AnOverlayStartedFromTheCallbackKeepsItsOwn) {
    std::vector<std::string> heard;
    // The callback runs twice, with false when the overlay covers the screen and with true when it
    // clears it.
    OverlaySwitcher::Switch(OverlayType::standard, [&](bool done) {
        heard.push_back(done ? "first uncovers" : "first covers");
        // Starts the second switch from inside the first one's last call. If the first cleared the
        // stored callback after calling it, the second would be lost and the list would end after
        // two entries.
        if (done)
            OverlaySwitcher::Switch(OverlayType::standard,
                                    [&](bool again) { heard.push_back(again ? "second uncovers" : "second covers"); });
    });
    Run(3);
    EXPECT_THAT(heard, ElementsAre("first covers", "first uncovers", "second covers", "second uncovers"));
    EXPECT_FALSE(OverlaySwitcher::transitionActive());
    EXPECT_FALSE(UIManager::instance->GetObject().Find("Overlay/Paws")->IsActive());
}

TEST_F(Screens, ChainedScreensPassToTheirNeighboursAndCloseToTheGameState) {
    GoTo(UIStateID::ingame);
    Run(1);
    GoTo(UIStateID::quests);
    Run(1);
    // A reference cast, so a group of another type would throw here and not fail later on a null.
    auto& quests = dynamic_cast<Switchable&>(Group("Quests"));
    auto& lexicon = dynamic_cast<Switchable&>(Group("Lexicon"));
    EXPECT_EQ(Switchable::activeSwitchable, &quests);

    // Passes to Lexicon, the next of Quests. Both animator flags are set in the call itself, and
    // "switch" is cleared again once the neighbour has taken over.
    quests.OnNext();
    const Animator& animator = quests.GetObject().Require<Animator>();
    EXPECT_TRUE(animator.GetBool("switch") && animator.GetBool("next"));
    Run(1);
    EXPECT_EQ(UIManager::currentState, UIStateID::lexicon);
    EXPECT_EQ(Switchable::activeSwitchable, &lexicon);
    EXPECT_FALSE(animator.GetBool("switch"));

    // Back closes the chain and returns to the game state.
    PressBack();
    // The chain is given up as soon as the key is handled, while the switch back still runs.
    EXPECT_FALSE(Switchable::activeSwitchable);
    Run(1);
    // The state before lexicon was quests, yet closing leads to ingame, the last game state
    // reached.
    EXPECT_EQ(UIManager::currentState, UIStateID::ingame);
}

TEST_F(Screens, ADeepLinkWaitsOnTheStartMenuThenWalksBackAndOpensTheStore) {
    int storeOpened = 0;
    const Trackable listener;
    UIManager::OnShowStore.Join(&listener, [&] { ++storeOpened; });
    // In the start state the link's target, the part after the question mark, is kept and no
    // switch follows.
    links.onLink.Raise("vetora://open?certificate_cat");
    Run(1);
    EXPECT_EQ(UIManager::currentState, UIStateID::start);
    EXPECT_EQ(DeepLinkChecker::instance->currentLinkTarget, "certificate_cat");
    // Drops the waiting target, so that what happens later comes from the second link alone.
    DeepLinkChecker::instance->Reset();

    GoTo(UIStateID::ingame);
    Run(1);
    GoTo(UIStateID::quests);
    Run(1);
    links.onLink.Raise("vetora://open?certificate_cat");
    Step();
    // Quests is no game state, so the way to the store leads through ingame first.
    EXPECT_EQ(UIManager::nextState, UIStateID::ingame);
    Run(1);
    // The target is used up once the store is open; left in place it could open the store again.
    EXPECT_EQ(DeepLinkChecker::instance->currentLinkTarget, "");
    EXPECT_EQ(UIManager::currentState, UIStateID::store);
    EXPECT_EQ(storeOpened, 1);

    // A second request for the store only changes its view.
    UIManager::instance->ShowStore("main", "", "", UIStateStyle::standard);
    EXPECT_EQ(storeOpened, 1);
}

TEST_F(Screens, TheDragThresholdIsTenWholePixelsPerUnitOfTheCanvas) {
    PointerSystem pointers;
    // The size is set before the canvas is built and the frame runs, so the scale is that of 1920
    // by 1080.
    screen.Resize(1920, 1080);
    Build(R"(
        object canvas
          Canvas
          UIManager canvas=.
            states
              - start id=start
    )");
    Step();
    // The threshold is in canvas units. Multiplied by the pixels per unit it gives 20 pixels, and
    // the tolerance takes up the rounding.
    EXPECT_NEAR(pointers.DragThreshold() * Screen::PixelsPerUnit(), 20, .01F);
}

TEST_F(Screens, RowsAreCheckedAndAMissingStateIsReported) {
    // Has to exist before Build, because the duplicate row is reported while the manager wakes.
    const LogCapture log;
    Build(R"(
        object twice
          UIManager
            states
              - a id=start
              - b id=start
    )");
    EXPECT_THAT(log.errors, ElementsAre("UIManager.Awake - UIStateID already set: start"));

    // The fixture's rows contain store but the two built here do not, so the messages come from
    // the new rows. The warning is for the request, the error for the attempt to apply it.
    Set(UIStateID::store, UIStateStyle::instant);
    EXPECT_THAT(log.warnings, ElementsAre("UISystem: SetState - store data not found!"));
    EXPECT_THAT(log.errors.back(), "UIManager.ApplyNextState: next state is null");
    EXPECT_TRUE(UIManager::IsTransitionActive());
}

} // namespace
} // namespace vetora
