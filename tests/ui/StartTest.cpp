/*
 * Checks the parts of the start menu that appear and disappear by themselves: the busy overlay,
 * the badge for new items, the special offers and the button for other games. Tests build a small
 * scene, set the static store or game state by hand, raise the matching event and look at which
 * objects are active. Because that state is static it outlives the scene, so the fixture or the
 * test itself puts it back.
 */
#include "app/Components.h"
#include "core/session/Game.h"
#include "device/VirtualClock.h"
#include "store/IngameStore.h"
#include "store/ads/DailyVideoTimer.h"
#include "store/crosspromo/CrossPromo.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/start/BusyOverlay.h"
#include "ui/start/NewStoreItemsNotifier.h"
#include "ui/start/SpecialOfferButtonControl.h"
#include "ui/start/StartMenu.h"

namespace vetora {
namespace {

using Store::IngameStore;
using testing::ElementsAre;

class Start : public SceneTest {
protected:
    Start() : SceneTest(true) { RegisterAllComponents(registry); }

    // Clears the static fields while the scene still exists. The offers would otherwise leave
    // pointers to their destroyed buttons for the next test.
    void TearDown() override {
        IngameStore::busy = false;
        SpecialOfferButtonControl::activeButton = nullptr;
        SpecialOfferButtonControl::waitingButtons.clear();
        SceneTest::TearDown();
    }

    // A fixed day, 4 May 2026, against which the ID of the last shown store is compared.
    device::VirtualClock clock{DateTime(2026, 5, 4, 10)};
};

TEST_F(Start, TheBusyDotsWrapToNoneAndTheOverlayComesBackWhenTheStoreIsBusyAgain) {
    Object& overlay = Build("object busy\n  instance ui/start/busy");
    Object& dimmer = *overlay.Find("Busy");
    const BusyOverlay& busy = dimmer.Require<BusyOverlay>();
    EXPECT_FALSE(dimmer.IsActiveSelf()) << "hidden while the store is idle";

    // Field and event are separate, and raising the event does not set the field, so both are
    // given here.
    IngameStore::busy = true;
    IngameStore::OnBusyStateChange.Raise(true);
    Step();
    ASSERT_TRUE(dimmer.IsActive());
    std::vector<std::string> dots;
    for (int frame = 0; frame < 4; ++frame) {
        // The dots advance by 1.2 a second, so each run adds one: after the third there are three,
        // and the fourth wraps to an empty text.
        Run(1 / 1.2F);
        dots.push_back(busy.text->GetText());
    }
    EXPECT_THAT(dots, ElementsAre(".", "..", "...", ""));
    EXPECT_LT(busy.busyCounter, 1) << "the counter starts again at 0";

    // Goes idle and busy once more: the overlay must still hear the event while its own object is
    // inactive.
    IngameStore::busy = false;
    IngameStore::OnBusyStateChange.Raise(false);
    EXPECT_FALSE(dimmer.IsActiveSelf());
    IngameStore::OnBusyStateChange.Raise(true);
    EXPECT_TRUE(dimmer.IsActiveSelf());
}

TEST_F(Start, TheNewItemsBadgeWaitsForAGameAndJoinsItsEventsOnce) {
    Object& scene = Build(R"(
        object shop
          object Video
            DailyVideoTimer
          object Badge active=false
          object Notifier
            NewStoreItemsNotifier objectToControl=Badge
    )");
    Step();
    auto& timer = scene.Find("Video")->Require<DailyVideoTimer>();
    // Set by hand so that the notifier finds this scene's timer; the last line of the test takes
    // it back.
    DailyVideoTimer::instance = &timer;
    auto& notifier = scene.Find("Notifier")->Require<NewStoreItemsNotifier>();
    const Object& badge = *scene.Find("Badge");

    DailyVideoTimer::OnDailyVideoAvailibilityChanged.Raise(true, true);
    EXPECT_FALSE(badge.IsActiveSelf()) << "no game has started yet";

    timer.dailyVideoActive = true;
    // The day before the clock's date, so today's video has not been seen. With the timer's own
    // current ID in its place the badge goes off.
    timer.lastStoreShownID = "2026_5_3";
    Game::OnGameEvent.Raise(Game::Event::gamestartPostLoad);
    EXPECT_TRUE(badge.IsActiveSelf()) << "today's video waits";
    timer.lastStoreShownID = timer.currentID();
    Game::OnGameEvent.Raise(Game::Event::gamestartPostLoad);
    EXPECT_FALSE(badge.IsActiveSelf());

    // Two game starts, one listener each: once it has left, nothing switches the badge.
    IngameStore::OnNewItemsChanged.Leave(&notifier, &NewStoreItemsNotifier::UpdateStatus);
    DailyVideoTimer::OnDailyVideoAvailibilityChanged.Leave(&notifier, &NewStoreItemsNotifier::UpdateVideoStatus);
    timer.lastStoreShownID.clear();
    IngameStore::OnNewItemsChanged.Raise(0);
    DailyVideoTimer::OnDailyVideoAvailibilityChanged.Raise(true, true);
    EXPECT_FALSE(badge.IsActiveSelf());
    DailyVideoTimer::instance = nullptr;
}

TEST_F(Start, OffersShowOneAtATimeByPriorityAndTiesKeepTheOneShown) {
    LogCapture log;
    Object& scene = Build(R"(
        object offers
          each name First Second Third
            object $name
              object Shown active=false
          patch First
            SpecialOfferButtonControl priority=1 objectToDisplay=Shown
          patch Second
            SpecialOfferButtonControl priority=1 objectToDisplay=Shown
          patch Third
            SpecialOfferButtonControl priority=5 objectToDisplay=Shown
    )");
    // Returns a reference by an explicit type; plain auto would try to copy the component.
    const auto offer = [&](std::string_view name) -> SpecialOfferButtonControl& {
        return scene.Find(name)->Require<SpecialOfferButtonControl>();
    };
    const auto shown = [&](std::string_view name) { return scene.Find(name)->Find("Shown")->IsActiveSelf(); };

    // First and Second have priority 1. First is shown already, so the tie leaves Second waiting.
    offer("First").Down();
    offer("Second").Down();
    EXPECT_TRUE(shown("First"));
    EXPECT_FALSE(shown("Second"));
    offer("Third").Down();
    EXPECT_TRUE(shown("Third"));
    EXPECT_FALSE(shown("First"));
    // Third, with priority 5, pushes First back among the waiting, which makes two with Second.
    EXPECT_EQ(SpecialOfferButtonControl::waitingButtons.size(), 2U);

    offer("Third").Up();
    EXPECT_FALSE(shown("Third"));
    // First and Second tie, so which one follows is left open; exactly one of them must show.
    EXPECT_NE(shown("First"), shown("Second")) << "one of the two that wait";
    // The higher priority sorts to the front: 1 against 5 gives 1, the reverse gives -1, and equal
    // priorities give 0.
    EXPECT_EQ(SpecialOfferButtonControl::Compare(offer("First"), offer("Third")), 1);
    EXPECT_EQ(SpecialOfferButtonControl::Compare(offer("Third"), offer("First")), -1);
    EXPECT_EQ(SpecialOfferButtonControl::Compare(offer("First"), offer("Second")), 0);
}

TEST_F(Start, TheStartMenuRefusesAnEmptyButton) {
    LogCapture log;
    StartMenu& menu = Build("object menu\n  instance ui/start/menu").Find("Menu")->Require<StartMenu>();
    menu.OnButton("");
    // An unknown name passes without a message, so the log holds just the error for the empty one.
    menu.OnButton("nothing");
    EXPECT_THAT(log.errors, ElementsAre("StartMenu - OnButton(): value is empty"));
}

TEST_F(Start, TheButtonForOurOtherGamesShowsOnlyWithTheListServicesAddress) {
    Object& menu = *Build("object menu\n  instance ui/start/menu").Find("Menu");
    menu.Require<StartMenu>().Init();
    const Object& button = *menu.Find("Crosspromo");
    // The list counts as initialised in both rounds, so the address alone decides. Show is called
    // again each time because that is when the button is set.
    for (const std::string address : {"", "https://service/crosspromotions/"}) {
        CrossPromo::initialized = true;
        CrossPromo::serverURL = address;
        menu.Require<StartMenu>().Show(true, UIStateID::start, UIStateID::empty, true);
        EXPECT_EQ(button.IsActiveSelf(), !address.empty()) << address;
    }
    // These statics are not covered by the fixture's TearDown.
    CrossPromo::initialized = false;
    CrossPromo::serverURL.clear();
}

} // namespace
} // namespace vetora
