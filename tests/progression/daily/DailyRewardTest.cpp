/*
 * Plays the daily reward calendar together with the store, the decorations, the flying icons and
 * the screens. The record in savedata steers it: numCollected picks week and cell, lastCollected
 * decides whether today can be collected, and dayToPoolRotation holds the next pool or decoration
 * of each cell. Tests change the record, call FillData to show it, tap with Collect and read the
 * result from Flown, the stock and the record. Calendar, store and timer are reached through
 * statics, so the fixture sets them up and takes back its hooks at the end.
 */
#include "progression/daily/DailyReward.h"

#include "core/time/Timer.h"
#include "device/Preferences.h"
#include "device/VirtualClock.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/quests/QuestSystem.h"
#include "store/IngameStore.h"
#include "store/StoreItemPresentationInfos.h"
#include "store/StoreTest.h"
#include "support/Finger.h"
#include "support/LoadedDice.h"
#include "support/LogCapture.h"
#include "support/QuestLog.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/rewards/UIRewards.h"
#include "ui/screens/UIManager.h"
#include "world/ClinicScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

namespace vetora {
namespace {

using Store::IngameStore;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using DailyRewardType = DailyRewardContent::DailyRewardType;

/// The game's calendar over the small clinic, whose one carpet slot the store sells carpets for, with the flying
/// rewards, on a clock that stands at a spring morning. The clinic is shown and game time runs.
class DailyRewardTest : public ClinicScene {
protected:
    DailyRewardTest() : ClinicScene(true) {
        Asset<Template>("loca/services")->Instantiate();
        Build(R"(
            object Shop
              IngameStore
                items
                  - id=carpet_00 priceCoins=300 consumable=true
                  - id=carpet_01 priceCoins=300 consumable=true
                  - id=carpet_02 priceDiamonds=20 consumable=true
              StoreItemPresentationInfos
                items
                  - id=carpet_00 locaId=DECO_CARPET_00 icon=clinic/icons/carpet_00
                  - id=carpet_01 locaId=DECO_CARPET_01 icon=clinic/icons/carpet_01
                  - id=carpet_02 locaId=DECO_CARPET_01 icon=clinic/icons/carpet_01
        )");
        Build(R"(
            object Interface
              UIManager
                states
                  - start id=start isGamestate=true
                  - ingame id=ingame isGamestate=true
                  - dailyReward id=dailyReward visibleGroups=DailyReward
                  - store id=store
              instance ui/rewards/rewards Rewards
              instance ui/daily/dailyReward DailyReward
        )");
        for (const Ref<UIGroup>& group : UIManager::groups)
            group->Init();
        DecoManager::instance->Init();
        // With no money at all, a decoration that arrives later can only have been a gift.
        IngameStore::coins = 0;
        IngameStore::diamonds = 0;
        // As the game hands them on, to the one owner of decorations here.
        IngameStore::itemDataCallback = [](const std::string& id, int& current, int& max) {
            return DecoManager::instance->GetItemData(id, current, max);
        };
        IngameStore::OnPurchase.Join(&listening, [](const Store::PurchaseData& data) {
            DecoManager::instance->OnPurchase(data.id(), data.amount(), !data.purchase());
        });
        Timer::SetTimeStopped(false);
        // These IDs come back in the results of Flown: clean_std becomes item_clean_std and is
        // reported as "item item_clean_std 4".
        for (Item& item : Inventory::instance->items)
            item.storeID = "item_" + NameOf(item.variation);
        calendar().SetSaveData("", 0);
        Step();
        UIManager::instance->SetState(UIStateID::ingame, UIStateStyle::instant);
        Step();
    }

    // The timer and the store's hooks are static and would reach into the next test. This body
    // runs before the members are destroyed, so listening is still alive while the listeners are
    // cleared.
    ~DailyRewardTest() override {
        Timer::SetTimeStopped(true);
        IngameStore::OnPurchase.Clear();
        IngameStore::itemDataCallback = nullptr;
    }

    void TearDown() override {
        // Rewards still in flight are collected while the clinic they belong to exists; the base
        // class takes the scene down afterwards.
        UIRewards::CollectAll();
        ClinicScene::TearDown();
    }

    static DailyReward& calendar() { return *DailyReward::instance; }
    static DailyRewardEntry& Day(std::size_t cell) { return *calendar().entries.at(cell); }
    // The path must exist below the day's object, since the result of Find is dereferenced
    // unchecked. An invalid cell, by contrast, throws from at().
    Object& Part(std::size_t cell, std::string_view path) const { return *Day(cell).GetObject().Find(path); }
    std::string TextOf(std::size_t cell, std::string_view path) const {
        return Part(cell, path).Require<Text>().GetText();
    }
    /// "collected", "active" or "inactive" for each day, as its objects show it.
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (std::size_t cell = 0; cell < calendar().entries.size(); ++cell) {
            const bool done = Part(cell, "Done").IsActiveSelf();
            // Button and glow have to agree: one without the other reads as "inactive". A day that
            // is done and active at once reads as "both", which no test expects, so the
            // contradiction shows up in the failure message.
            const bool today = Part(cell, "Collect").IsActiveSelf() && Part(cell, "Glow").IsActiveSelf();
            states.emplace_back(done ? (today ? "both" : "collected") : today ? "active" : "inactive");
        }
        return states;
    }

    void Open() {
        UIManager::instance->SetState(UIStateID::dailyReward, UIStateStyle::standard);
        // The state change gets .6 seconds, so that taps which follow meet the opened calendar.
        Run(.6F);
    }
    /// Taps today's button and lets the rewards set off.
    void Collect(std::size_t cell) {
        finger.Tap(Part(cell, "Collect"));
        Step(2);
    }
    /// What set off since the last call, as "kind id total" in the order of the first icons.
    std::vector<std::string> Flown() {
        // One reward may fly as several icons, whose values are added up: coins of 20 and 40 would
        // read "coin 60". A vector keeps the order in which the kinds first appear, which a map
        // would lose.
        std::vector<std::pair<std::string, int>> sums;
        for (const Ref<RewardIcon>& icon : UIRewards::instance->objects) {
            // Icons stay in the list after they were reported, so seen remembers them across
            // calls. An empty Ref is tested first, before anything is read from it.
            if (!icon || !seen.insert(icon.Get()).second)
                continue;
            const std::string kind = NameOf(icon->type) + (icon->id.empty() ? "" : " " + icon->id);
            const auto found = std::ranges::find(sums, kind, &std::pair<std::string, int>::first);
            if (found == sums.end())
                sums.emplace_back(kind, icon->rewardValue);
            else
                found->second += icon->rewardValue;
        }
        std::vector<std::string> flown;
        flown.reserve(sums.size());
        for (const auto& [kind, total] : sums)
            flown.push_back(fmt::format("{} {}", kind, total));
        return flown;
    }
    // Returns the record's own vector, so tests can write to it. FillData is needed afterwards to
    // bring the change to the screen.
    std::vector<int>& Rotation() const { return calendar().savedata->dayToPoolRotation; }

    device::VirtualClock clock{DateTime(2026, 4, 20, 9)};
    device::Preferences preferences;
    Store::RecordedAnalytics analytics;
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    std::set<const RewardIcon*> seen;
    /// Keeps the store's listeners no longer than the test.
    Trackable listening;
};

TEST_F(DailyRewardTest, TheWeekShowsTheDaysOfItsCycleWithTodaysActive) {
    ASSERT_EQ(calendar().entries.size(), 7U);
    // Nine collected days are one full week and two days: 9 / 7 = 1 makes the first cell Day 8,
    // and 9 % 7 = 2 makes the third cell the next to collect.
    calendar().savedata->numCollected = 9;
    Open();
    std::vector<std::string> days;
    for (std::size_t cell = 0; cell < 7; ++cell)
        days.push_back(TextOf(cell, "Day"));
    EXPECT_THAT(days, ElementsAre("Day 8", "Day 9", "Day 10", "Day 11", "Day 12", "Day 13", "Day 14"));
    EXPECT_THAT(States(),
                ElementsAre("collected", "collected", "active", "inactive", "inactive", "inactive", "inactive"));
    EXPECT_FALSE(Part(0, "Center").IsActiveSelf()) << "the marker where rewards start is not seen";

    // Coins and diamonds show their amount, item days how many items come, the decoration day what it gives.
    EXPECT_EQ(TextOf(0, "Amount"), "60");
    EXPECT_EQ(TextOf(1, "Amount"), "4x");
    EXPECT_EQ(TextOf(2, "Amount"), "3");
    EXPECT_EQ(TextOf(3, "Amount"), "6x");
    Day(6).content.decoItems = {"carpet_01"};
    Rotation()[6] = 0;
    calendar().FillData();
    EXPECT_FALSE(Part(6, "Amount").IsActiveSelf());
    EXPECT_EQ(TextOf(6, "Name"), "Striped carpet");
    EXPECT_EQ(Part(6, "Icon").Require<Image>().GetSprite().Name(), "clinic/icons/carpet_01");
    EXPECT_FALSE(Part(6, "Fallback").IsActiveSelf());

    // Nothing is active on the day of a collection.
    calendar().savedata->lastCollected = clock.Now();
    // numCollected is still 9, so the third cell remains the next one. It merely cannot be
    // collected today and therefore reads "inactive", not "collected".
    calendar().FillData();
    EXPECT_THAT(States(),
                ElementsAre("collected", "collected", "inactive", "inactive", "inactive", "inactive", "inactive"));
}

TEST_F(DailyRewardTest, ADayIsCollectedByFingerOnceAndTheNextOnlyOnTheNextDate) {
    Open();
    EXPECT_THAT(States(),
                ElementsAre("active", "inactive", "inactive", "inactive", "inactive", "inactive", "inactive"));
    Collect(0);
    EXPECT_THAT(Flown(), ElementsAre("coin 60"));
    EXPECT_EQ(calendar().savedata->numCollected, 1);
    EXPECT_EQ(calendar().savedata->lastCollected, clock.Now());
    EXPECT_THAT(States(),
                ElementsAre("collected", "inactive", "inactive", "inactive", "inactive", "inactive", "inactive"));
    EXPECT_FALSE(calendar().CanCollectDailyReward());

    // The date counts, not a day's time; and a clock set back waits for the last collection.
    const DateTime last(2026, 4, 20, 23, 59);
    calendar().savedata->lastCollected = last;
    // The last collection was at 23:59. Two minutes later the date is new and the day is open, but
    // 30 seconds later it is not. The cases a year apart show that the year counts too, not just
    // day and month.
    const struct {
        DateTime now;
        bool collectable;
    } cases[] = {
        {DateTime(2026, 4, 21, 0, 1), true},    {DateTime(2026, 4, 20, 23, 59, 30), false},
        {DateTime(2027, 4, 20, 12), true},      {DateTime(2026, 4, 19, 12), false},
        {DateTime(2025, 4, 20, 23, 59), false},
    };
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        clock.Set(cases[at].now);
        Step();
        EXPECT_EQ(calendar().CanCollectDailyReward(), cases[at].collectable) << "case " << at;
    }

    // The last case left the clock in 2025, so it is put back to the day after the collection.
    clock.Set(DateTime(2026, 4, 21, 0, 1));
    Step();
    calendar().FillData();
    EXPECT_THAT(States(),
                ElementsAre("collected", "active", "inactive", "inactive", "inactive", "inactive", "inactive"));
}

TEST_F(DailyRewardTest, ItOpensByItselfOverTheClinicOnceTheTutorialQuestIsDone) {
    const auto opened = [this](float seconds) {
        Run(seconds);
        return UIManager::currentState == UIStateID::dailyReward;
    };
    // Without the quest, and before it is done, the calendar waits, and nothing is logged.
    const LogCapture log;
    EXPECT_FALSE(opened(1));
    QuestInfo& quest = MakeQuestLog({{"QUEST_TUTORIAL_02", 0}}).questCategories.front().quests.front();
    EXPECT_FALSE(opened(15));
    EXPECT_THAT(log.errors, IsEmpty());

    // It looks every 15 seconds.
    quest.savedata.counterCurrent = 1;
    // The looks come at about 15 and 30 seconds. The first found the quest undone; 1 + 15 + 12 =
    // 28 seconds have passed now, and the 4 that follow reach the second look.
    EXPECT_FALSE(opened(12));
    EXPECT_TRUE(opened(4));
    EXPECT_THAT(States(),
                ElementsAre("active", "inactive", "inactive", "inactive", "inactive", "inactive", "inactive"));

    // Not while game time stands still, nor over another screen, nor once today's day is collected.
    calendar().OnClose();
    Run(1);
    Timer::SetTimeStopped(true);
    // Sixteen seconds are longer than one interval, so a look would have fallen into this time if
    // the stopped timer allowed it.
    EXPECT_FALSE(opened(16));
    Timer::SetTimeStopped(false);
    UIManager::instance->SetState(UIStateID::store, UIStateStyle::instant);
    EXPECT_FALSE(opened(16));
    UIManager::instance->SetState(UIStateID::ingame, UIStateStyle::instant);
    EXPECT_TRUE(opened(16));
    Collect(0);
    calendar().OnClose();
    // Thirty-two seconds cover two looks, and neither may open a calendar whose day is already
    // collected.
    EXPECT_FALSE(opened(32));
}

TEST_F(DailyRewardTest, TheDecorationDayGivesItsListInTurnThenDiamondsEvenWithoutCoins) {
    DailyRewardEntry& day = Day(6);
    // The same carpet is listed twice on purpose: the clinic has one carpet slot, so the second
    // gift cannot be carried out.
    day.content.decoItems = {"carpet_01", "carpet_01"};
    // The values of numCollected in this test, 6, 13, 27 and 34, all leave 6 when divided by 7 and
    // so lead to the last cell in different weeks.
    calendar().savedata->numCollected = 6;
    Open();
    ASSERT_EQ(IngameStore::coins, 0);

    // A free purchase through the store puts the carpet into the stock.
    Collect(6);
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 1), 1);
    EXPECT_THAT(Flown(), IsEmpty());
    // The rotation is an index into decoItems here and now points to the second entry.
    EXPECT_EQ(Rotation()[6], 1);
    EXPECT_TRUE(Part(6, "Icon").IsActiveSelf()) << "a collected day shows what it gave";
    EXPECT_EQ(Part(6, "Icon").Require<Image>().GetSprite().Name(), "clinic/icons/carpet_01");

    // The one slot has its carpet now: the store no longer offers it, diamonds fly and the list ends.
    calendar().savedata->numCollected = 13;
    // The clock stands still and today is already collected. This call makes the next day
    // collectable all the same.
    calendar().NextRewardActive();
    calendar().FillData();
    EXPECT_EQ(Part(6, "Icon").Require<Image>().GetSprite().Name(), "clinic/icons/carpet_01");
    Collect(6);
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 1), 1);
    EXPECT_THAT(Flown(), ElementsAre("diamond 10"));
    // The turn is used up even though the store gave no carpet. Index 1 was the last of two
    // entries, and -1 marks the list as finished.
    EXPECT_EQ(Rotation()[6], -1);

    // A used-up list, an index beside it and a decoration that the store does not present: diamonds, shown and paid.
    const LogCapture log;
    // With two entries in the list, -1 is the mark for finished, 3 lies beyond the end, and 1
    // points to no_such_deco. All three have to end at -1, so later weeks go on paying diamonds.
    for (const int rotation : {-1, 3, 1}) {
        day.content.decoItems = {"carpet_00", "no_such_deco"};
        Rotation()[6] = rotation;
        calendar().savedata->numCollected = 27;
        calendar().NextRewardActive();
        calendar().FillData();
        EXPECT_TRUE(Part(6, "Fallback").IsActiveSelf()) << rotation;
        EXPECT_FALSE(Part(6, "Icon").IsActiveSelf()) << rotation;
        EXPECT_FALSE(Part(6, "Name").IsActiveSelf()) << rotation;
        EXPECT_EQ(TextOf(6, "Amount"), "10") << rotation;
        Collect(6);
        EXPECT_THAT(Flown(), ElementsAre("diamond 10")) << rotation;
        EXPECT_EQ(Rotation()[6], -1) << rotation;
    }
    EXPECT_THAT(log.errors, IsEmpty());

    // One that the store sells only for diamonds cannot be given as a gift of coins: the diamonds come instead, and
    // the list still moves on to the next.
    day.content.decoItems = {"carpet_02", "carpet_00"};
    Rotation()[6] = 0;
    calendar().savedata->numCollected = 34;
    calendar().NextRewardActive();
    calendar().FillData();
    Collect(6);
    EXPECT_THAT(Flown(), ElementsAre("diamond 10"));
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 2), 0);
    // The list moves from 0 to 1 although carpet_02 was not given; otherwise an entry that cannot
    // be a gift would hold up those behind it.
    EXPECT_EQ(Rotation()[6], 1);
}

TEST_F(DailyRewardTest, AnItemDayGoesRoundItsPoolsAndAPoolBesideThemGivesNothing) {
    LoadedDice<DailyRewardChance> dice;
    DailyRewardEntry& day = Day(3);
    day.content.type = DailyRewardType::Medicine;
    day.content.numItems = 2;
    day.content.numItemsPerVariation = 4;
    day.content.itemPools = {{{ItemVariation::food_meat}},
                             {{ItemVariation::water_std, ItemVariation::food_std, ItemVariation::food_meat}},
                             {{ItemVariation::clean_std}}};
    // The pool of a new rotation is drawn.
    dice.ints = {0, 2};
    calendar().InitSaveGame();
    // The loaded 2 lands at this cell and selects the third pool, which holds only clean_std.
    EXPECT_EQ(Rotation()[3], 2);
    EXPECT_THAT(Rotation(), ElementsAre(0, 0, 0, 2, 0, 0, 0));

    calendar().savedata->numCollected = 3;
    Open();
    // Two items are wanted, but the pool has one variation, so the label counts 1 * 4 and not 2 *
    // 4.
    EXPECT_EQ(TextOf(3, "Amount"), "4x");
    Collect(3);
    EXPECT_THAT(Flown(), ElementsAre("item item_clean_std 4"));
    // 2 + 1 = 3 is the number of pools, so the index wraps to 0.
    EXPECT_EQ(Rotation()[3], 0) << "round to the first pool";

    calendar().savedata->numCollected = 10;
    calendar().NextRewardActive();
    Rotation()[3] = 1;
    calendar().FillData();
    // The second pool has three variations, enough for the two wanted: 2 * 4 = 8.
    EXPECT_EQ(TextOf(3, "Amount"), "8x");
    // With 1 loaded, food_std at index 1 is the variation left out; the other two keep their order
    // in the pool.
    dice.ints = {1};
    Collect(3);
    EXPECT_THAT(Flown(), ElementsAre("item item_water_std 4", "item item_food_meat 4"));
    EXPECT_EQ(Rotation()[3], 2);

    // Both values lie outside the three pools. The label has to say 0x, in keeping with the empty
    // result, and the collection has to bring the index back into 0 to 2 so that the next week
    // gives items again.
    for (const int rotation : {-1, 7}) {
        // 17 and 24 both leave 3 when divided by 7, so the same cell is next in two successive
        // weeks.
        calendar().savedata->numCollected = rotation < 0 ? 17 : 24;
        calendar().NextRewardActive();
        Rotation()[3] = rotation;
        calendar().FillData();
        EXPECT_EQ(TextOf(3, "Amount"), "0x") << rotation;
        Collect(3);
        EXPECT_THAT(Flown(), IsEmpty()) << rotation;
        EXPECT_GE(Rotation()[3], 0) << rotation;
        EXPECT_LT(Rotation()[3], 3) << rotation;
    }
}

TEST_F(DailyRewardTest, APoolGivesDistinctItemsDrawnAtRandom) {
    DailyRewardContent content;
    content.numItems = 2;
    content.itemPools = {{{ItemVariation::food_meat, ItemVariation::food_fish, ItemVariation::food_plants,
                           ItemVariation::food_fruits, ItemVariation::food_cereals}}};
    std::set<ItemVariation> ever;
    // Two of five variations come per draw. If all are equally likely, a given one is absent from
    // 40 draws with a chance of 0.6 to the 40th, about one in a billion, so the count of five
    // below is dependable without loaded dice.
    for (int draw = 0; draw < 40; ++draw) {
        const std::vector<ItemVariation> items = content.GetItems(0);
        ASSERT_EQ(items.size(), 2U);
        EXPECT_NE(items[0], items[1]);
        ever.insert(items.begin(), items.end());
    }
    EXPECT_EQ(ever.size(), 5U);
    // An index beyond the single pool gives no items instead of reading past the end.
    EXPECT_THAT(content.GetItems(1), IsEmpty());
    EXPECT_THAT(DailyRewardContent().GetItems(0), IsEmpty());
    // Without pools there is no number to wrap at, so the index just goes up by one.
    EXPECT_EQ(DailyRewardContent().GetModifiedRotationIndex(4), 5) << "without pools";
}

TEST_F(DailyRewardTest, TheRecordSurvivesARestartAndAnotherNumberOfDaysDrawsNewPools) {
    Open();
    Collect(0);
    // Taken as text before the record is reset, so that loading it again has to restore the count
    // and the date from the text alone.
    const std::string saved = calendar().GetSaveData();
    EXPECT_THAT(saved, HasSubstr("<DailyRewardSaveData "));
    EXPECT_THAT(saved, HasSubstr("<lastCollected>2026-04-20T09:00:00</lastCollected><numCollected>1</numCollected>"
                                 "<dayToPoolRotation><int>0</int><int>0</int>"));

    calendar().SetSaveData("", 0);
    EXPECT_EQ(calendar().savedata->numCollected, 0);
    EXPECT_TRUE(calendar().CanCollectDailyReward()) << "a new game may collect at once";
    calendar().SetSaveData(saved, 2);
    EXPECT_EQ(calendar().savedata->numCollected, 1);
    EXPECT_FALSE(calendar().CanCollectDailyReward());

    // Written for six days: the counters stay, the pools start afresh.
    LoadedDice<DailyRewardChance> dice;
    // The record holds six rotations for seven cells, so none of its fives may survive. New pools
    // are drawn instead, and the loaded 1 ends up at the fourth cell.
    dice.ints = {0, 1};
    calendar().SetSaveData("<DailyRewardSaveData><lastCollected>2026-04-19T08:00:00</lastCollected>"
                           "<numCollected>9</numCollected><dayToPoolRotation><int>5</int><int>5</int><int>5</int>"
                           "<int>5</int><int>5</int><int>5</int></dayToPoolRotation></DailyRewardSaveData>",
                           2);
    EXPECT_EQ(calendar().savedata->numCollected, 9);
    EXPECT_EQ(calendar().savedata->lastCollected, DateTime(2026, 4, 19, 8));
    EXPECT_THAT(Rotation(), ElementsAre(0, 0, 0, 1, 0, 0, 0));

    const LogCapture log;
    // The text breaks off inside an element. The exception must stay within SetSaveData and become
    // a warning, and the count restarts at 0 instead of keeping the 9 loaded before.
    calendar().SetSaveData("<DailyRewardSaveData><numCollected>many", 2);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("DailyReward.SetSaveData(): exception: ")));
    EXPECT_EQ(calendar().savedata->numCollected, 0);
}

TEST_F(DailyRewardTest, ADayWithoutItsAmountLabelSaysSo) {
    const LogCapture log;
    // FillData must get past the null label: it logs one error for this day and returns normally,
    // so the other days can still be shown.
    Day(2).labelAmount = nullptr;
    calendar().FillData();
    EXPECT_THAT(log.errors, ElementsAre("DailyRewardEntry: labelAmount is null"));
}

} // namespace
} // namespace vetora
