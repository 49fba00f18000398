/*
 * Sends rewards through the flying icons and checks how amounts are split, when they are credited,
 * which credits ask for a save and how long a flight takes. `Add` queues icons with staggered
 * starts; on arrival or by `CollectAll` they pay into the store or the player's points. The
 * store's update event reaches the fixture, which keeps the save flags in order. The balances and
 * targets are static, so `SetUp` sets them before a test adds anything.
 */
#include "app/Components.h"
#include "core/player/PlayerData.h"
#include "engine/runtime/Screen.h"
#include "platform/services/Options.h"
#include "store/IngameStore.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/ingame/IngameUI.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/rewards/UIRewards.h"

namespace vetora {
namespace {

using Store::IngameStore;
using testing::ElementsAre;
using testing::ElementsAreArray;

class Rewards : public SceneTest {
protected:
    Rewards() : SceneTest(true) { RegisterAllComponents(registry); }

    void SetUp() override {
        Options::playSounds = true;
        IngameStore::coins = IngameStore::diamonds = 0;
        // Notes the save flag of each balance update, so a test sees both how many credits there
        // were and which of them asked for a save.
        IngameStore::OnCurrenciesUpdated.Join(&listener, [this](int, int, bool save) { saves.push_back(save); });
        Build("object player\n  PlayerData");
        Build("object ui\n  instance ui/rewards/rewards");
        UIRewards::instance->Init();
        // The counters sit in the top corners; rewards start from the middle.
        IngameUI::targetCoins = {1100, 680};
        // Set by hand, as this world has no hud to provide the targets.
        IngameUI::targetDiamonds = {1200, 680};
        IngameUI::targetXp = {200, 680};
        Step();
    }

    // The scene is cleared while the sound switch still has the test's value; then the static
    // switch goes back to off.
    void TearDown() override {
        SceneTest::TearDown();
        Options::playSounds = false;
    }

    // The pointers are plain and null for an icon that is gone, so they are for use straight away,
    // not after further frames.
    static std::vector<RewardIcon*> Icons() {
        std::vector<RewardIcon*> icons;
        for (const Ref<RewardIcon>& icon : UIRewards::instance->objects)
            icons.push_back(icon.Get());
        return icons;
    }
    // Reads through the pointers without a check, so call it only while the listed icons exist, as
    // right after `Add`.
    static std::vector<int> Values() {
        std::vector<int> values;
        for (RewardIcon* icon : Icons())
            values.push_back(icon->rewardValue);
        return values;
    }

    const Trackable listener;
    std::vector<bool> saves;
};

TEST_F(Rewards, CoinsFlyApartAndAreCreditedOnArrivalWithOnlyTheLastSaving) {
    int emptied = 0;
    UIRewards::onEmpty.Join(&listener, [&] { ++emptied; });
    UIRewards::Add(FlyingObjectType::coin, 10);
    // Ten coins go out as threes with the remainder last. The negative counters are waiting times,
    // a tenth of a second apart.
    EXPECT_THAT(Values(), ElementsAre(3, 3, 3, 1));
    std::vector<float> counters;
    for (RewardIcon* icon : Icons())
        counters.push_back(icon->counter);
    EXPECT_THAT(counters, ElementsAre(testing::FloatEq(-.1F), testing::FloatEq(-.2F), testing::FloatEq(-.3F),
                                      testing::FloatEq(-.4F)));
    EXPECT_TRUE(UIRewards::instance->playCoinSound);

    // The last icon has started by now, but none has arrived, and nothing is credited before
    // arrival.
    Run(.5F);
    EXPECT_EQ(IngameStore::coins, 0);
    Run(2.5F);
    EXPECT_EQ(IngameStore::coins, 10);
    // Four icons make four credits, 3 + 3 + 3 + 1, and the balance is saved once, with the last.
    EXPECT_THAT(saves, ElementsAre(false, false, false, true));
    EXPECT_FALSE(UIRewards::instance->playCoinSound);
    // The icons stay in the list for a while after paying, so it becomes empty later than the
    // balance is complete.
    Run(.5F);
    EXPECT_TRUE(UIRewards::isEmpty());
    EXPECT_EQ(emptied, 1);
}

// The coin cases fit a twentieth of the amount, rounded down, but at least 3 per icon: 100 gives 5
// each, 70 gives 3 each with 1 left over. Amounts of zero or less make no icons.
TEST_F(Rewards, AmountsAreSplitIntoABoundedNumberOfIcons) {
    const struct {
        FlyingObjectType type;
        int count;
        std::vector<int> values;
    } cases[] = {
        {FlyingObjectType::coin, 100, std::vector(20, 5)},
        {FlyingObjectType::coin, 70,
         [] {
             std::vector values(23, 3);
             values.push_back(1);
             return values;
         }()},
        // The game's stars carry five points each, so that large rewards are not long flights.
        {FlyingObjectType::xp, 45, std::vector(9, 5)},
        {FlyingObjectType::xp, 7, {5, 2}},
        {FlyingObjectType::diamond, 2, {2}},
        {FlyingObjectType::coin, 0, {}},
        {FlyingObjectType::coin, -5, {}},
    };
    // Each case is collected and run out before the next, so `Values` sees the icons of one case
    // alone.
    for (const auto& [type, count, values] : cases) {
        UIRewards::Add(type, count);
        EXPECT_THAT(Values(), ElementsAreArray(values)) << NameOf(type) << " " << count;
        UIRewards::CollectAll();
        Run(4);
    }
    // 100 + 70 coins and 45 + 7 points; the zero and the negative amount left the balance as it
    // was.
    EXPECT_EQ(IngameStore::coins, 170);
    EXPECT_EQ(PlayerData::playerXP(), 52);

    // At one point a star, too many stars share the amount out at most twenty at once.
    UIRewards::instance->maxValuePerStar = 1;
    UIRewards::Add(FlyingObjectType::xp, 45);
    // 45 / 20 is 2 when rounded down, so 22 stars carry 2 and a last one carries the remaining 1.
    std::vector values(22, 2);
    values.push_back(1);
    EXPECT_THAT(Values(), ElementsAreArray(values));
    UIRewards::CollectAll();
}

TEST_F(Rewards, ASecondBurstStartsAfterTheLastWaitingIcon) {
    UIRewards::Add(FlyingObjectType::coin, 6);
    Step();
    UIRewards::Add(FlyingObjectType::diamond, 1, {100, 100});
    const std::vector<RewardIcon*> icons = Icons();
    // The two coin icons wait at about -.1 and -.2, so the diamond queues near -.3 instead of
    // starting at -.1 as in an empty list.
    EXPECT_FLOAT_EQ(icons[2]->counter, icons[1]->counter - .1F);
    Run(4);
    EXPECT_EQ(IngameStore::coins, 6);
    EXPECT_EQ(IngameStore::diamonds, 1);
}

TEST_F(Rewards, CollectingAllCreditsOnceWithoutSaving) {
    UIRewards::Add(FlyingObjectType::coin, 4);
    UIRewards::Add(FlyingObjectType::xp, 2);
    Run(.6F);
    UIRewards::CollectAll();
    EXPECT_EQ(IngameStore::coins, 4);
    EXPECT_EQ(PlayerData::playerXP(), 2);
    // Four coins fly as two icons, 3 and 1, hence two updates. The points do not pass through the
    // store and add no entry.
    EXPECT_THAT(saves, ElementsAre(false, false));
    // Long enough for the flights to have ended; an icon that paid again on arrival would show in
    // the sums.
    Run(4);
    EXPECT_EQ(IngameStore::coins, 4);
    EXPECT_EQ(PlayerData::playerXP(), 2);
    EXPECT_EQ(saves.size(), 2U);
    EXPECT_TRUE(UIRewards::isEmpty());
}

TEST_F(Rewards, WhatStillFliesWhenTheGameEndsIsPaidAndKept) {
    const LogCapture log;
    UIRewards::Add(FlyingObjectType::coin, 7);
    Run(.6F);
    world.Quit();
    EXPECT_EQ(IngameStore::coins, 7);
    EXPECT_THAT(saves, testing::Contains(true)) << "the balance is written as the game goes";
    // Cleared here rather than left to `TearDown`, which runs after the local log is gone and
    // could not show errors from the clearing.
    world.ClearScene();
    EXPECT_THAT(log.errors, testing::IsEmpty()) << "no icon was lost";
}

// The time grows in proportion to the distance: the full diagonal takes 1.2 seconds, half of it
// .6.
TEST_F(Rewards, FlightTimeFollowsTheDistanceAcrossTheScreen) {
    const Vec2 size = Screen::Size();
    IngameUI::targetCoins = size;
    UIRewards::Add(FlyingObjectType::coin, 1, {0, 0});
    EXPECT_NEAR(Icons()[0]->flyDuration, 1.2F, .05F);
    IngameUI::targetCoins = size * .5F;
    UIRewards::Add(FlyingObjectType::coin, 1, {0, 0});
    // No frame has run since the first `Add`, so its icon is still at index 0 and the new one is
    // at 1.
    EXPECT_NEAR(Icons()[1]->flyDuration, .6F, .05F);
    Run(4);
}

TEST_F(Rewards, UnlocksAreCreditedAsTheyGoAndStatusIconsOnlyShow) {
    UIRewards::Add(FlyingObjectType::unlock, "lexicon_cat", {}, 1, {640, 360});
    UIRewards::AddStatus(FlyingObjectType::careMinus, {640, 360});
    Run(.3F);
    const std::vector<RewardIcon*> icons = Icons();
    ASSERT_EQ(icons.size(), 2U);
    EXPECT_EQ(icons[0]->state, RewardIcon::State::grow);
    EXPECT_FALSE(icons[0]->collected);
    // A status icon pays nothing and counts as collected from the start, while the unlock is still
    // growing and has yet to be credited.
    EXPECT_TRUE(icons[1]->collected);
    Run(1.5F);
    EXPECT_TRUE(UIRewards::isEmpty());
}

TEST_F(Rewards, WithSoundsOffNoSoundIsDue) {
    // Switched off before `Add`, which is where the sound flags would be raised.
    Options::playSounds = false;
    UIRewards::Add(FlyingObjectType::diamond, 3);
    UIRewards::Add(FlyingObjectType::xp, 3);
    EXPECT_FALSE(UIRewards::instance->playDiamondSound || UIRewards::instance->playXPSound);
    Run(4);
}

TEST_F(Rewards, EveryKindHasItsTemplateAndAMissingOneIsReported) {
    // Walks through the whole enum, so a new kind without a template fails here; `undef` is the
    // one kind that must have none.
    for (const FlyingObjectType type : EnumValues<FlyingObjectType>())
        EXPECT_EQ(UIRewards::instance->prefabs.at(IndexOf(type)) != nullptr, type != FlyingObjectType::undef)
            << NameOf(type);
    const LogCapture log;
    UIRewards::Add(FlyingObjectType::undef, 2);
    EXPECT_THAT(log.errors, ElementsAre("UIRewards.Instantiate: prefab not found: undef"));
}

} // namespace
} // namespace vetora
