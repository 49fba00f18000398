/*
 * Drives the game's static interface from outside and checks what comes out at its edges:
 * questions to store receivers, analytics lines, game events, stored preferences and allowed tap
 * targets. Three sellers write into one log, so the order of questions across receivers can be
 * compared. The helpers that return a log also empty it, so an expectation covers what happened
 * since the previous reading, and a call whose result is dropped clears what a setup step left
 * behind.
 */
#include "core/news/News.h"
#include "core/news/RateMyApp.h"
#include "core/patients/AnimalFactory.h"
#include "core/session/SessionTest.h"
#include "core/time/Timer.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Graphics.h"
#include "progression/daily/DailyReward.h"
#include "progression/lexicon/Lexicon.h"
#include "store/IngameStore.h"
#include "support/LogCapture.h"
#include "ui/screens/UIManager.h"
#include "world/rooms/Room.h"

namespace vetora {
namespace {

using Store::CurrencyType;
using Store::IngameStore;
using Store::PurchaseData;

using testing::ElementsAre;
using testing::IsEmpty;

/// Sells the ids that start with its prefix, and writes down what it was asked.
class Seller final : public IStoreConnectible {
public:
    // Keeps a reference to a log that belongs to the fixture, so the log must outlive the seller
    // and several sellers can share it.
    Seller(std::string prefix, std::vector<std::string>& asked) : prefix(std::move(prefix)), asked(asked) {}

    bool GetItemData(const std::string& id, int& current, int& max) override {
        // Both numbers are written even when the seller then refuses, so -1 after a refusal shows
        // that the game replaced them.
        current = 2;
        max = 5;
        return Ask("data " + id);
    }
    bool OnPurchase(const std::string& id, int count, bool restore) override {
        return Ask("buy " + id + " " + std::to_string(count) + (restore ? " restored" : ""));
    }
    Asset<Sprite> GetPurchaseIcon(const std::string& /*id*/) override { return {}; }
    UnlockType OnUnlock(const std::string& id) override {
        // An accepted id gives deco whatever the prefix is; the tests look at who was asked, not
        // at the kind of unlock.
        return Ask("unlock " + id) ? UnlockType::deco : UnlockType::none;
    }
    void OnStoreClose() override { asked.push_back(prefix + " closed"); }
    std::vector<std::string> GetStoreIDs() override { return {}; }

private:
    // Logs before judging, so a refusal leaves a line too. The space in front of the prefix ties
    // the match to the start of a word: "data item_food" contains " item" and is accepted by the
    // item seller, while "data deco_lamp" is not.
    bool Ask(const std::string& question) {
        asked.push_back(prefix + " " + question);
        return question.find(" " + prefix) != std::string::npos;
    }

    std::string prefix;
    std::vector<std::string>& asked;
};

class GameTest : public SessionTest {
protected:
    GameTest() {
        // Joined before a scene is built, because the game raises wokenUp during BuildGame and a
        // later subscription would miss it.
        Game::OnGameEvent.Join(&events, [this](Game::Event event) { raised.push_back(NameOf(event)); });
    }
    // Set by hand where the scene has no screens to reset it.
    ~GameTest() override { UIManager::backToStart = false; }

    // The sellers are registered as animal, deco, item, and the expected orders in the tests rest
    // on that. The two readings at the end drop the events and analytics lines of the build.
    void BuildWithSellers() {
        BuildGame();
        for (Seller& seller : sellers)
            Game::AddStoreConnectible(&seller);
        Sent();
        Raised();
    }
    std::vector<std::string> Asked() { return std::exchange(asked, {}); }
    std::vector<std::string> Raised() { return std::exchange(raised, {}); }

    std::vector<std::string> asked;
    // Declared after the log that they refer to. Reading through Asked replaces the content of
    // that vector, not the vector itself, so the references stay valid.
    std::array<Seller, 3> sellers{Seller("animal", asked), Seller("deco", asked), Seller("item", asked)};
    Trackable events;
    std::vector<std::string> raised;
};

// The order of registration stays as it is; the game asks whoever answered last and then goes
// through the others. Once item has answered, the order is item, animal, deco. Once deco has
// answered, it is deco, animal, item, whereas moving the answerer to the front would give deco,
// item, animal.
TEST_F(GameTest, TheReceiverThatAnsweredLastIsAskedFirst) {
    BuildWithSellers();
    int current = 0;
    int max = 0;
    EXPECT_TRUE(Game::GetItemData("item_food", current, max));
    EXPECT_THAT(Asked(), ElementsAre("animal data item_food", "deco data item_food", "item data item_food"));
    EXPECT_EQ(current, 2);

    EXPECT_TRUE(Game::GetItemData("deco_lamp", current, max));
    EXPECT_THAT(Asked(), ElementsAre("item data deco_lamp", "animal data deco_lamp", "deco data deco_lamp"));

    // When all three refuse, both numbers come back as -1, although the sellers had written 2 and
    // 5 into them.
    EXPECT_FALSE(Game::GetItemData("nothing", current, max));
    EXPECT_THAT(Asked(), ElementsAre("deco data nothing", "animal data nothing", "item data nothing"));
    EXPECT_EQ(current, -1);
    EXPECT_EQ(max, -1);

    // Closing is told to all receivers in the order of registration, without regard to who
    // answered last.
    Game::OnStoreClose();
    EXPECT_THAT(Asked(), ElementsAre("animal closed", "deco closed", "item closed"));
}

TEST_F(GameTest, TheStoreAsksItsItemDataThroughTheGame) {
    BuildWithSellers();
    int current = 0;
    int max = 0;
    // Building the game puts this callback into the store, so the same sellers answer as for a
    // direct Game::GetItemData.
    ASSERT_TRUE(IngameStore::itemDataCallback);
    EXPECT_TRUE(IngameStore::itemDataCallback("animal_cat", current, max));
    EXPECT_EQ(max, 5);
}

TEST_F(GameTest, APurchaseIsTrackedGrantedAndSavedAsItsKindAsks) {
    BuildWithSellers();
    // The 3 is the count that reaches the receivers, and "spring" comes out as the phase of the
    // analytics line.
    const PurchaseData bought("item_food", "", CurrencyType::coins, 10, 3, "spring");
    // Tracking needs no session but granting does, so the same purchase raised again after the
    // start gives a second analytics line and this time reaches the sellers.
    IngameStore::OnPurchase.Raise(bought);
    EXPECT_THAT(Sent(), ElementsAre("buy_item_food currency=ingame phase=spring"));
    EXPECT_THAT(Asked(), IsEmpty()) << "not granted while no game is loaded";

    Game::StartPlaying(false);
    Asked();
    Sent();
    // Called for its effect on the clock: it moves time on, so a later true can come only from a
    // save made after this point.
    Saved();
    IngameStore::OnPurchase.Raise(bought);
    EXPECT_THAT(Asked(), ElementsAre("animal buy item_food 3", "deco buy item_food 3", "item buy item_food 3"));
    EXPECT_TRUE(Saved());

    // The short constructor makes a restored purchase, which is granted like a new one but neither
    // tracked nor saved. The one line found in Sent belongs to the purchase raised before it. The
    // item seller is asked first because it took that purchase.
    const PurchaseData restored("deco_lamp", 1);
    DailyReward::OnPurchase.Raise(restored);
    EXPECT_THAT(Asked(), ElementsAre("item buy deco_lamp 1 restored", "animal buy deco_lamp 1 restored",
                                     "deco buy deco_lamp 1 restored"));
    EXPECT_THAT(Sent(), ElementsAre("buy_item_food currency=ingame phase=spring"));
    EXPECT_FALSE(Saved());

    // A currency given as text, here EUR, is reported as money, while coins and diamonds are
    // reported as ingame.
    IngameStore::OnPurchase.Raise(PurchaseData("unknown", "unknown_sku", "EUR", 1, 1, ""));
    EXPECT_THAT(Sent(), ElementsAre("buy_unknown currency=money phase="));
    EXPECT_TRUE(Saved()) << "paid for, so saved even though nobody took it";
}

TEST_F(GameTest, BuyingTheLastPreviewedAnimalIsTrackedToo) {
    BuildWithSellers();
    // The second analytics line depends on the bought id being equal to this one. No session is
    // running, so this tracking does not need one either.
    AnimalFactory::lastUnpurchasedStoreId = "animal_horse";
    IngameStore::OnPurchase.Raise(PurchaseData("animal_horse", "", CurrencyType::diamonds, 5, 1, ""));
    EXPECT_THAT(Sent(), ElementsAre("buy_animal_horse currency=ingame phase=",
                                    "purchased_last_preview_animal id=animal_horse"));
}

TEST_F(GameTest, AnUnlockIsOfferedToTheReceiversAndAlwaysSaved) {
    BuildWithSellers();
    Game::StartPlaying(false);
    Asked();
    Saved();
    // Asking stops at the first answer other than none, so the item seller hears nothing of
    // deco_globe. For the id "nothing" all three are asked, deco first because it answered last,
    // and the save follows all the same.
    Lexicon::OnUnlock.Raise("deco_globe");
    EXPECT_THAT(Asked(), ElementsAre("animal unlock deco_globe", "deco unlock deco_globe"));
    EXPECT_TRUE(Saved());
    DailyReward::OnUnlock.Raise("nothing");
    EXPECT_THAT(Asked(), ElementsAre("deco unlock nothing", "animal unlock nothing", "item unlock nothing"));
    EXPECT_TRUE(Saved());
}

TEST_F(GameTest, ASessionStartsLoadsRunsTimeAndStopsInOrder) {
    const Input input;
    const PointerSystem pointers;
    // Registered before the build because the scene text names this type.
    registry.Add<UIManager>("UIManager");
    // The added lines are indented one level below "object game", which makes Ui a child of it
    // beside Globals.
    BuildGame(std::string(scene) + R"(
          object Ui
            UIManager
              states
                - start start isGamestate=true
                - ingame ingame isGamestate=true)");
    EXPECT_THAT(Sent(), ElementsAre("SetQuality level=medium manually=False", "game_start"));
    EXPECT_THAT(Raised(), ElementsAre("wokenUp"));
    EXPECT_TRUE(Timer::TimeStopped());

    // With false the call loads the session, moves the screen to ingame and lets time run. It does
    // not raise gamestartUiLoaded, which belongs to the call with true.
    Game::StartPlaying(false);
    EXPECT_THAT(Raised(), ElementsAre("gamestartPreLoad", "gamestartPostLoad"));
    EXPECT_THAT(Sent(), ElementsAre("Startplaying"));
    EXPECT_EQ(UIManager::currentState, UIStateID::ingame);
    EXPECT_FALSE(Timer::TimeStopped());

    // A first start stores nothing, so the save_data key found below comes from this stop.
    Game::StopPlaying(true);
    EXPECT_THAT(Raised(), ElementsAre("stopGame"));
    EXPECT_THAT(Sent(), ElementsAre("Stopplaying"));
    EXPECT_TRUE(Timer::TimeStopped());
    EXPECT_FALSE(Game::isPlaying);
    EXPECT_TRUE(preferences.HasKey("save_data"));
}

// StartPlaying(true) adds one to session_count and raises gamestartUiLoaded, so two calls give 2;
// the StartPlaying(false) before them adds nothing. With backToStart set, the same call does
// neither.
TEST_F(GameTest, TheInGameScreenCountsSessionsUnlessTheMenuIsComingBack) {
    registry.Add<News>("News");
    registry.Add<RateMyApp>("RateMyApp");
    BuildGame(R"(
        object game
          Game
          News
          RateMyApp
    )");
    Game::StartPlaying(false);
    Raised();
    Game::StartPlaying(true);
    Game::StartPlaying(true);
    EXPECT_EQ(preferences.GetInt("session_count"), 2);
    EXPECT_THAT(Raised(), ElementsAre("gamestartUiLoaded", "gamestartUiLoaded"));

    UIManager::backToStart = true;
    Game::StartPlaying(true);
    EXPECT_EQ(preferences.GetInt("session_count"), 2);
    EXPECT_THAT(Raised(), IsEmpty());
}

// A missing RateMyApp is noted and the rest goes on, but a missing News ends the call before the
// event is raised. The session is counted ahead of that check, which is why the count still
// reaches 2.
TEST_F(GameTest, WithoutNewsOrReviewTheScreenComesUpWithLessAndSaysWhy) {
    registry.Add<News>("News");
    BuildGame("object game\n  Game\n  News");
    Raised();
    const LogCapture log;
    Game::StartPlaying(true);
    EXPECT_THAT(log.information, ElementsAre("Game.Startplaying: RateMyApp-component not found!"));
    EXPECT_THAT(Raised(), ElementsAre("gamestartUiLoaded"));

    game->Get<News>()->Destroy();
    Step();
    Game::StartPlaying(true);
    EXPECT_THAT(log.errors, ElementsAre("Game.Startplaying: News-component not found!"));
    EXPECT_THAT(Raised(), IsEmpty());
    EXPECT_EQ(preferences.GetInt("session_count"), 2);
}

TEST_F(GameTest, AQualityIsStoredAppliedAndTrackedOnlyWhenItChanges) {
    // A text that names no level is read as low and written back as low, so the preference holds a
    // known level after the build.
    preferences.SetString("quality", "garbage");
    BuildGame();
    EXPECT_EQ(Game::quality, QualityLevel::low);
    EXPECT_EQ(Graphics::Quality(), GraphicsQuality::low);
    EXPECT_EQ(preferences.GetString("quality"), "low");
    EXPECT_THAT(Sent(), ElementsAre("SetQuality level=low manually=False", "game_start"));

    // Low is already the current level, so nothing is sent, even though the change is marked as
    // manual.
    Game::SetQuality(QualityLevel::low, true);
    EXPECT_THAT(Sent(), IsEmpty());
    Game::SetQuality(QualityLevel::high, true);
    EXPECT_EQ(Graphics::Quality(), GraphicsQuality::high);
    EXPECT_EQ(preferences.GetString("quality"), "high");
    EXPECT_THAT(Sent(), ElementsAre("SetQuality level=high manually=True"));
}

TEST_F(GameTest, TheMainSceneAloneStartsAtMediumAndKeepsAQualityThatIsSet) {
    BuildGame();
    EXPECT_EQ(Game::quality, QualityLevel::medium);
    world.ClearScene();
    Game::SetQuality(QualityLevel::high, false);
    // The first build chose medium because nothing was stored. This one must not choose again, or
    // a level set before the scene is built would be lost.
    BuildGame();
    EXPECT_EQ(Game::quality, QualityLevel::high);
}

TEST_F(GameTest, PausingSavesOnlyDuringASessionAndQuittingStopsIt) {
    BuildGame();
    world.Pause(true);
    EXPECT_FALSE(preferences.HasKey("save_data"));
    world.Pause(false);

    Game::StartPlaying(false);
    Get("Player").record.count = 4;
    world.Pause(true);
    // The player's record is XML kept as text inside an XML document, so its tags appear in
    // escaped form.
    EXPECT_THAT(preferences.GetString("save_data"), testing::HasSubstr("&lt;count&gt;4&lt;/count&gt;"));
    world.Pause(false);
    Sent();

    // Quitting reports game_over first and then stops the running session, which adds the
    // Stopplaying line.
    world.Quit();
    EXPECT_THAT(Sent(), ElementsAre("game_over", "Stopplaying"));
    EXPECT_FALSE(Game::isPlaying);
}

TEST_F(GameTest, TapsAreRefusedInDecorationModeAndOnRoomsWhileOneIsSelected) {
    const std::vector<ClickTargetType> types{ClickTargetType::room, ClickTargetType::animal, ClickTargetType::deco};
    // The answers come in the order room, animal, deco. A selected room refuses rooms alone;
    // decoration mode refuses rooms and animals, with or without a selection.
    const auto allowed = [&] {
        std::vector<bool> answers;
        answers.reserve(types.size());
        for (const ClickTargetType type : types)
            answers.push_back(Game::IsClickTargetAllowed(type));
        return answers;
    };
    EXPECT_THAT(allowed(), ElementsAre(true, true, true));
    Object& room = Object::Create("Room");
    // Inactive while the component is added, so decoType is set before the room becomes active.
    room.SetActive(false);
    Room& reception = room.Add<Room>();
    reception.decoType = DecoType::furnitureEntrance;
    room.SetActive(true);
    Room::selected = &reception;
    EXPECT_THAT(allowed(), ElementsAre(false, true, true));
    UIManager::currentState = UIStateID::decoMode;
    EXPECT_THAT(allowed(), ElementsAre(false, false, true));
    // Shows that decoration mode refuses rooms by itself, and leaves no pointer to this room in
    // the shared selection.
    Room::selected = nullptr;
    EXPECT_THAT(allowed(), ElementsAre(false, false, true));
}

} // namespace
} // namespace vetora
