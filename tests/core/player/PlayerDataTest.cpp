/*
 * Checks how experience points turn into levels, level-up events, analytics reports, a save record
 * and the offer of missed rewards. The fixture builds a small scene with the player and the
 * popups, then listens to the two static events and collects what they raise. Tests change the
 * total either by gaining points or by loading a record as XML, and compare the player's static
 * values with the collected lists. Levels count from 0 inside and from 1 on screen, so level 2 is
 * shown as 3. The offer also depends on the static store flag and on stepping the scene.
 */
#include "core/player/PlayerData.h"

#include "app/Components.h"
#include "core/session/Game.h"
#include "core/time/Timer.h"
#include "engine/base/XmlRecord.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Template.h"
#include "store/IngameStore.h"
#include "support/AnalyticsCapture.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/popups/PopupManager.h"

#include <limits>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Sent = AnalyticsCapture::Sent;

class PlayerDataTest : public SceneTest {
protected:
    PlayerDataTest() : SceneTest(true) {
        RegisterAllComponents(registry);
        Build(R"(
            object game
              instance loca/services
              instance core/player
              object Ui
                UIManager popupGroup=Popups
                  states
                    - start start isGamestate=true
                instance ui/popups/popups Sheet)");
        // Must follow Build, which creates the instance.
        PopupManager::instance->Init();
        // Joined after Build, so whatever the scene raises while it starts is not in the lists,
        // and tests can count the entries from zero.
        onXP.Join(&listener, [this](int level, int xp, float progress) { updates.push_back({level, xp, progress}); });
        onLevel.Join(&listener, [this](int level) { levelUps.push_back(level); });
    }
    // Set by hand, for there is no store and no game in the scene to reset them.
    ~PlayerDataTest() override {
        // Both flags are static and outlive the fixture. Left at true, the store flag would make
        // the next test's offer appear too early.
        Store::IngameStore::initialized = false;
        Game::editorMode = false;
    }

    static PlayerData& Player() { return *PlayerData::instance; }

    // Reads back through the saved text, so a test sees what a save would really hold, and not
    // just the values in memory.
    static PlayerSaveData Record() { return FromXml<PlayerSaveData>(Player().GetSaveData()); }

    /// Loads a record of `xp` points whose level-ups were paid up to `rewarded`.
    static void Load(int xp, int rewarded) {
        // Fields not set here keep their defaults, so a load also wipes the last video animal and
        // the game time of earlier steps.
        PlayerSaveData record;
        record.xp = xp;
        record.lastRewardedLevelUp = rewarded;
        Player().SetSaveData(ToXml(record), 2);
    }

    /// Gains to just past the threshold of `level`.
    static void GainTo(int level) {
        // The 1 is needed because a total equal to the threshold still belongs to the level below.
        // From 0 points, level 2 takes a gain of 251.
        PlayerData::AddXP(static_cast<int>(PlayerData::GetXPForLevel(level) + 1 - PlayerData::playerXP()));
    }

    /// The level's own events, without the quest reports that come before them.
    std::vector<Sent> LevelEvents() const {
        // The prefix takes in both "LevelUp" and "LevelUp_3". The quest reports are spelled
        // "level_up" and "level_reached" and drop out by their lower case.
        std::vector<Sent> events;
        for (const Sent& sent : analytics.sent)
            if (sent.name.starts_with("LevelUp"))
                events.push_back(sent);
        return events;
    }
    /// The value of the quest report of that name.
    std::vector<std::string> Reported(std::string_view action) const {
        // Takes the last parameter of each match, so a report asked for here must carry at least
        // one.
        std::vector<std::string> values;
        for (const Sent& sent : analytics.sent)
            if (sent.name == action)
                values.push_back(sent.parameters.back().second);
        return values;
    }

    struct Update {
        int level;
        int xp;
        float progress;
    };

    Event<int, int, float>& onXP = PlayerData::onXPUpdated;
    Event<int>& onLevel = PlayerData::onLevelUp;
    const Trackable listener;
    std::vector<Update> updates;
    std::vector<int> levelUps;
    AnalyticsCapture analytics;
    Input input;
    PointerSystem pointers;
};

TEST_F(PlayerDataTest, LevelsFollowTheirThresholdsAndExactlyTheThresholdIsTheLevelBelow) {
    // The thresholds follow 25 * n * (n + 3): level 4 gives 25 * 4 * 7 = 700, level 19 gives 25 *
    // 19 * 22 = 10450.
    for (const auto& [level, xp] : {std::pair{0, 0}, {1, 100}, {2, 250}, {3, 450}, {4, 700}, {9, 2700}, {19, 10450}})
        EXPECT_EQ(PlayerData::GetXPForLevel(level), xp) << level;
    EXPECT_EQ(PlayerData::GetXPForLevel(-3), 0);

    struct Case {
        int xp;
        int level;
        float progress;
    };
    // Progress is the share of the way from the level's own threshold to the next. At 251 points
    // that is (251 - 250) / (450 - 250) = .005. At exactly 250 the player is still on level 1 with
    // a full bar.
    for (const Case& c : {Case{0, 0, 0},
                          {40, 0, .4F},
                          {100, 0, 1},
                          {101, 1, 1.F / 150},
                          {250, 1, 1},
                          {251, 2, .005F},
                          {10450, 18, 1},
                          {10451, 19, 1.F / 1050}}) {
        Load(c.xp, 0);
        EXPECT_EQ(PlayerData::GetLevelFromXP(c.xp), c.level) << c.xp;
        EXPECT_EQ(PlayerData::playerLevel, c.level) << c.xp;
        EXPECT_FLOAT_EQ(PlayerData::playerProgress, c.progress) << c.xp;
        EXPECT_EQ(updates.back().level, c.level);
        EXPECT_EQ(updates.back().xp, c.xp);
    }
}

TEST_F(PlayerDataTest, HugeTotalsNeitherWrapRoundNorFallBackToTheFirstLevel) {
    constexpr int most = std::numeric_limits<int>::max();
    // The threshold of level 9267 lies beyond 32 bits.
    EXPECT_EQ(PlayerData::GetXPForLevel(9267), 2'147'627'250);
    EXPECT_EQ(PlayerData::GetXPForLevel(9999), 2'500'249'950);
    // The product would no longer fit 64 bits here, so the threshold stays at the largest value.
    // At 600 million it is about 9.0e18, which still fits, so neighbouring levels must differ.
    EXPECT_EQ(PlayerData::GetXPForLevel(most), std::numeric_limits<std::int64_t>::max());
    EXPECT_LT(PlayerData::GetXPForLevel(600'000'000), PlayerData::GetXPForLevel(600'000'001));
    // Level 9266 starts above 2'147'163'850 points and the next threshold is out of reach for an
    // int, which makes it the highest level.
    EXPECT_EQ(PlayerData::GetLevelFromXP(most), 9266);

    // This first gain already lands on level 9266. The second would overflow and is cut to the
    // largest int, with the level unchanged.
    PlayerData::AddXP(most - 5);
    PlayerData::AddXP(most);
    EXPECT_EQ(PlayerData::playerXP(), most);
    EXPECT_EQ(PlayerData::playerLevel, 9266);
    EXPECT_GT(PlayerData::playerProgress, 0);
    EXPECT_LE(PlayerData::playerProgress, 1);
    EXPECT_THAT(levelUps, ElementsAre(9266)) << "a gain that reaches the limit is no level-up";

    // The same limit downwards: the sum of about -4.29 billion stops at the smallest int.
    Load(-most, 0);
    PlayerData::AddXP(-most);
    EXPECT_EQ(PlayerData::playerXP(), std::numeric_limits<int>::min());
}

TEST_F(PlayerDataTest, AGainOfSeveralLevelsIsOneLevelUp) {
    PlayerData::AddXP(90);
    EXPECT_THAT(levelUps, IsEmpty());
    EXPECT_THAT(analytics.sent, IsEmpty());

    // 90 + 170 = 260 passes both 100 and 250, yet the listener hears only the final level 2, and
    // "level_up" reports 1.
    PlayerData::AddXP(170);
    EXPECT_EQ(PlayerData::playerXP(), 260);
    EXPECT_THAT(levelUps, ElementsAre(2));
    EXPECT_THAT(LevelEvents(), ElementsAre(Sent{"LevelUp", {{"level", "2"}}}, Sent{"LevelUp_3", {}}));
    EXPECT_THAT(Reported("level_up"), ElementsAre("1"));
    EXPECT_THAT(Reported("level_reached"), ElementsAre("3")) << "as the player sees it";
    ASSERT_THAT(updates, SizeIs(2));
    EXPECT_EQ(updates[1].level, 2);
    EXPECT_EQ(updates[1].xp, 260);
    EXPECT_FLOAT_EQ(updates[1].progress, .05F);
}

TEST_F(PlayerDataTest, EachShownLevelUpToTwentyHasItsEventAndThenEveryTenth) {
    // Rows must rise, since each one gains on top of the last. The event name carries the shown
    // level: 19 inside is "LevelUp_20", while 20 is shown as 21 and has no event of its own.
    for (const auto& [level, event] : {std::pair{18, "LevelUp_19"},
                                       {19, "LevelUp_20"},
                                       {20, ""},
                                       {28, ""},
                                       {29, "LevelUp_30"},
                                       {39, "LevelUp_40"}}) {
        analytics.sent.clear();
        GainTo(level);
        ASSERT_EQ(PlayerData::playerLevel, level);
        std::vector<Sent> expected{{"LevelUp", {{"level", std::to_string(level)}}}};
        // An empty name marks a level for which only the general event is expected.
        if (*event)
            expected.push_back({event, {}});
        EXPECT_EQ(LevelEvents(), expected) << level;
    }
}

TEST_F(PlayerDataTest, KeepsItsRecordAndStartsAfreshFromAnEmptyOrUnreadableOne) {
    PlayerData::AddXP(300);
    PlayerData::SetVideoAnimal(12);
    PlayerData::OnLevelUpRewarded();
    // .25 and .5 add up without rounding, so the saved text can be compared as "0.75".
    Timer::onUpdate.Raise(.25F);
    Timer::onUpdate.Raise(.5F);
    const std::string saved = Player().GetSaveData();
    EXPECT_THAT(saved, HasSubstr("<xp>300</xp><lastVideoAnimal>12</lastVideoAnimal><totalGameTime>0.75</totalGameTime>"
                                 "<lastRewardedLevelUp>2</lastRewardedLevelUp></PlayerSaveData>"));

    Player().SetSaveData("", -1);
    EXPECT_EQ(PlayerData::playerXP(), 0);
    EXPECT_EQ(PlayerData::lastVideoAnimal(), -1);
    EXPECT_EQ(PlayerData::playerLevel, 2) << "a new game does not recalculate";

    // The reset in between proves that the points and the video animal come from the text and are
    // not left over.
    Player().SetSaveData(saved, 2);
    EXPECT_EQ(PlayerData::playerXP(), 300);
    EXPECT_EQ(PlayerData::playerLevel, 2);
    EXPECT_EQ(PlayerData::lastVideoAnimal(), 12);
    EXPECT_DOUBLE_EQ(PlayerData::totalGameTime(), .75);
    EXPECT_EQ(Record().lastRewardedLevelUp, 2);

    // The missing field must give -1, not the 12 that was loaded just before.
    Player().SetSaveData("<PlayerSaveData><xp>120</xp></PlayerSaveData>", 2);
    EXPECT_EQ(PlayerData::lastVideoAnimal(), -1) << "a record from before the video keeps its default";

    LogCapture log;
    // Broken off inside a number: the 12 is not taken over, the record starts afresh, and the
    // caller gets a warning in the log instead of an exception.
    Player().SetSaveData("<PlayerSaveData><xp>12", 2);
    EXPECT_EQ(PlayerData::playerXP(), 0);
    ASSERT_THAT(log.warnings, SizeIs(1));
    EXPECT_THAT(log.warnings[0], HasSubstr("PlayerData.SetSaveData(): exception: "));
}

TEST_F(PlayerDataTest, MissedLevelUpRewardsAreOfferedOnceTheStoreIsReadyAndPaidOnAnyAnswer) {
    // 460 points are level 3, shown as 4, and only level 1 was paid, so rewards are missing.
    Load(460, 1);
    Step(3);
    EXPECT_THAT(PopupManager::instance->popupsToShow, IsEmpty()) << "the store is not ready";

    Store::IngameStore::initialized = true;
    Step();
    ASSERT_THAT(PopupManager::instance->popupsToShow, SizeIs(1));
    // A copy, so that the callback can still be called whatever happens to the list.
    const PopupCall offer = PopupManager::instance->popupsToShow[0];
    EXPECT_EQ(offer.type, PopupType::iconText);
    EXPECT_THAT(offer.texts, ElementsAre(HasSubstr("Level 4!")));
    EXPECT_THAT(offer.texts[0], HasSubstr("diamonds"));
    EXPECT_THAT(offer.texts[0], testing::Not(HasSubstr("%")));
    EXPECT_THAT(offer.sprites, ElementsAre(Player().iconMissedLevelUpReward));

    // 710 points pass the threshold of 700 while the offer is open. Answering no still records
    // level 4, not the 3 it was made for.
    PlayerData::AddXP(250);
    EXPECT_EQ(offer.callback(PopupRetval::no), ClosePopupRetval::std_);
    EXPECT_EQ(Record().lastRewardedLevelUp, 4) << "the level at the moment of the answer";

    Step(3);
    EXPECT_THAT(PopupManager::instance->popupsToShow, SizeIs(1)) << "at most once per load";
    Load(460, 3);
    Step(3);
    EXPECT_THAT(PopupManager::instance->popupsToShow, SizeIs(1)) << "nothing is missing";
}

TEST_F(PlayerDataTest, ANewGameDropsAnOfferThatStillWaitsForTheStore) {
    Load(460, 0);
    Step();
    // The empty record must cancel the offer that the load above left waiting, or it would show up
    // once the store is ready.
    Player().SetSaveData("", 0);
    Store::IngameStore::initialized = true;
    Step(3);
    EXPECT_THAT(PopupManager::instance->popupsToShow, IsEmpty());

    Game::editorMode = true;
    Player().forceMissedLevelUpRewardPopupInEditor = true;
    // Level 0 with nothing missing, so only the forced popup can explain the offer. The store flag
    // is still set from above.
    Load(0, 0);
    Step();
    EXPECT_THAT(PopupManager::instance->popupsToShow, SizeIs(1)) << "a development run may ask for it at every load";
}

} // namespace
} // namespace vetora
