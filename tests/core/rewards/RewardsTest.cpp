/*
 * Checks what the reward tables pay, how faulty tables are reported, how repeated rewards grow,
 * and whether the game's own tables keep their balance. The first tests write small tables as
 * scene text, build them and ask through static getters, so each test sees only its own rows. One
 * test hands its text to the content check instead of building it. The last group loads the real
 * services and compares rewards with the status levels and prices in the balancing data, so a
 * change to that data alone can make it fail.
 */
#include "app/Components.h"
#include "core/balancing/Balancing.h"
#include "core/rewards/RewardData.h"
#include "core/rewards/RewardInfo.h"
#include "engine/audio/AudioComponents.h"
#include "engine/scene/ContentCheck.h"
#include "support/AudioCapture.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

#include <limits>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Builds nothing itself, because the errors of a table are logged while it is built and each test
// needs its own.
class RewardsTest : public SceneTest {
protected:
    RewardsTest() { RegisterCoreComponents(registry); }
};

TEST_F(RewardsTest, AnOccasionPaysByLevelAndNothingBeyondItsRow) {
    Build(R"(
        object rewards
          RewardData
            data
              - animalDischargeHealedBase
                rewards
                  - 5 40 1
                  - 8 60 2
              - levelUp
                rewards
                  - 0 100 3
            therapyRewards
              - undef 5
    )");
    // A row holds XP, coins and diamonds in that order, and its position is the level. Level 1 is
    // therefore "8 60 2", and a call without a level reads the first row.
    EXPECT_EQ(RewardData::GetCoins(RewardOrigin::animalDischargeHealedBase, 1), 60);
    EXPECT_EQ(RewardData::GetXP(RewardOrigin::animalDischargeHealedBase, 1), 8);
    EXPECT_EQ(RewardData::GetDiamonds(RewardOrigin::animalDischargeHealedBase), 1);
    // Levels past the last row or below 0 pay nothing; they are not moved to the nearest row.
    EXPECT_EQ(RewardData::GetCoins(RewardOrigin::animalDischargeHealedBase, 2), 0);
    EXPECT_EQ(RewardData::GetCoins(RewardOrigin::animalDischargeHealedBase, -1), 0);
    EXPECT_EQ(RewardData::GetDiamonds(RewardOrigin::levelUp), 3);
    // An occasion with no entry at all pays 0 on every level asked for.
    for (const int level : {0, 1, 5}) {
        EXPECT_EQ(RewardData::GetXP(RewardOrigin::postcard, level), 0);
        EXPECT_EQ(RewardData::GetCoins(RewardOrigin::postcard, level), 0);
        EXPECT_EQ(RewardData::GetDiamonds(RewardOrigin::postcard, level), 0);
    }
}

TEST_F(RewardsTest, AStepThatIsNotListedPaysTheStandardReward) {
    Build(R"(
        object rewards
          RewardData
            therapyRewards
              - xray 15
              - undef 4
              - TEST 0
    )");
    EXPECT_EQ(RewardData::GetTherapyCoins(TherapyID::xray), 15);
    // A listed 0 is a real reward and does not fall back to the standard of 4.
    EXPECT_EQ(RewardData::GetTherapyCoins(TherapyID::TEST), 0);
    for (const TherapyID step : {TherapyID::undef, TherapyID::stroke, TherapyID::ointment_pain_hind})
        EXPECT_EQ(RewardData::GetTherapyCoins(step), 4) << NameOf(step);
}

TEST_F(RewardsTest, TheFirstOfTwoEntriesWinsAndAMissingStandardIsLogged) {
    // Must exist before Build, since the tables are checked and the errors logged as the object
    // awakes.
    const LogCapture log;
    Build(R"(
        object rewards
          RewardData
            data
              - postcard
                rewards
                  - 0 30 0
              - postcard
                rewards
                  - 0 99 0
            therapyRewards
              - xray 15
              - xray 20
    )");
    EXPECT_EQ(RewardData::GetCoins(RewardOrigin::postcard), 30);
    EXPECT_EQ(RewardData::GetTherapyCoins(TherapyID::xray), 15);
    // With neither a row for the step nor a standard, the answer is -1, which a caller can tell
    // from a reward of 0.
    EXPECT_EQ(RewardData::GetTherapyCoins(TherapyID::wash), -1);
    EXPECT_THAT(log.errors, ElementsAre("RewardData.Awake - reward already set: postcard",
                                        "RewardData.Awake - therapyReward already set: xray",
                                        "RewardData.Awake - standard reward (therapyID == undef) not set!"));
}

TEST_F(RewardsTest, TheBakeRefusesWhatPlayWouldOnlyLog) {
    // Only added, not built. Each object breaks one rule and exactly three findings are expected,
    // in any order. The first object lists no therapy rewards at all, and still only its double
    // entry may be reported.
    AddContent(R"(
        object twice
          RewardData
            data
              - postcard
              - postcard
        object noStandard
          RewardData therapyRewards=xray
        object stepTwice
          RewardData
            therapyRewards
              - undef 4
              - wash 5
              - wash 6
    )");
    EXPECT_THAT(CheckAllContent(), testing::UnorderedElementsAre(HasSubstr("postcard is listed twice"),
                                                                 HasSubstr("that of undef, is missing"),
                                                                 HasSubstr("wash is listed twice")));
}

TEST(RewardInfo, GrowsWithEachRepetitionAndStopsAtTheLargestNumber) {
    // The value is intValue * factor^n + addition * n. The row 4, 0, 1 pins this down: it gives 4,
    // then 0 + 1 = 1, then 0 + 2 = 2. Applying factor and addition to the previous result would
    // stay at 1.
    const struct {
        int value, factor, addition;
        std::vector<int> byRepetition;
    } cases[] = {
        {10, 1, 0, {10, 10, 10}}, {10, 2, 0, {10, 20, 40}}, {10, 1, 5, {10, 15, 20}},
        {2, 3, 0, {2, 6, 18}},    {4, 0, 1, {4, 1, 2}},     {-3, 2, 0, {-3, -6, -12}},
    };
    for (const auto& [value, factor, addition, byRepetition] : cases) {
        RewardInfo reward;
        reward.intValue = value;
        reward.repetitionFactor = factor;
        reward.repetitionAddition = addition;
        for (std::size_t n = 0; n < byRepetition.size(); ++n)
            EXPECT_EQ(reward.GetIntValue(static_cast<int>(n)), byRepetition[n]) << value << " x" << factor << " n" << n;
    }

    RewardInfo doubling;
    doubling.intValue = 100;
    doubling.repetitionFactor = 2;
    // 100 * 2^40 is far beyond an int and stops at its maximum. Below, the addition alone
    // overflows and meets the same limit.
    EXPECT_EQ(doubling.GetIntValue(40), std::numeric_limits<int>::max());
    doubling.repetitionFactor = 1;
    doubling.repetitionAddition = std::numeric_limits<int>::max();
    EXPECT_EQ(doubling.GetIntValue(3), std::numeric_limits<int>::max());

    const RewardInfo made(RewardType::coins, 7);
    EXPECT_EQ(made.GetIntValue(0), 7);
    EXPECT_EQ(made.type, RewardType::coins);
}

// Uses the game's own services instead of a table written in the test, so these are checks on
// content as much as on code.
class GameTables : public SceneTest {
protected:
    GameTables() : SceneTest(true) {
        RegisterAudioComponents(registry);
        RegisterCoreComponents(registry);
        Build("object game\n  instance core/services");
    }

    AudioCapture output;

    // Includes the level `levels` itself, so the list has levels + 1 entries.
    static std::vector<int> Coins(RewardOrigin origin, int levels) {
        std::vector<int> coins;
        for (int level = 0; level <= levels; ++level)
            coins.push_back(RewardData::GetCoins(origin, level));
        return coins;
    }
};

TEST_F(GameTables, PayForEveryStatusLevelAndMoreForBetterCare) {
    // The inputs are meant to reach the highest level of each status, and that level is then the
    // last one that may pay.
    const std::pair<RewardOrigin, int> statuses[] = {
        {RewardOrigin::care, Balancing::GetCareStatusLevel(1000)},
        {RewardOrigin::comfort, Balancing::GetComfortStatusLevelByFurnitureLevel(1000)},
        {RewardOrigin::foodQuality, Balancing::GetFoodQualityStatusLevel(1000)},
        {RewardOrigin::condition, Balancing::GetConditionStatusLevel(1)},
    };
    for (const auto& [origin, top] : statuses) {
        SCOPED_TRACE(NameOf(origin));
        // Asks for one level more than exists. With a top level of 3 the list has five entries,
        // and the fifth must be 0, which shows that the row ends with the levels.
        const std::vector<int> coins = Coins(origin, top + 1);
        EXPECT_EQ(coins.front(), 0);
        // Leaves out that extra entry, whose 0 would break the order. Equal neighbours pass, so
        // the next check makes sure that the top level pays something.
        EXPECT_TRUE(std::ranges::is_sorted(coins.begin(), coins.end() - 1));
        EXPECT_GT(coins[top], 0);
        EXPECT_EQ(coins.back(), 0) << "a row longer than the levels";
    }
    EXPECT_EQ(Balancing::StatusByCareCount().size(), 3U);
    EXPECT_EQ(Balancing::StatusByComfortLevel().size(), 3U);
    EXPECT_EQ(Balancing::StatusByFoodQuality().size(), 3U);
    EXPECT_EQ(Balancing::StatusByCondition().size(), 6U);
    EXPECT_EQ(Balancing::GetConditionStatusLevel(0.5F), 2);
    EXPECT_EQ(Balancing::GetCareStatusLevel(1), 1);
}

TEST_F(GameTables, KeepThePaceOfTheFirstHour) {
    EXPECT_LE(Balancing::TimeFirstAnimal(), 10);
    EXPECT_GT(RewardData::GetCoins(RewardOrigin::animalDischargeHealedBase),
              RewardData::GetCoins(RewardOrigin::animalDischargeReferralBase));
    for (const RewardOrigin origin : {RewardOrigin::animalDischargeReferralBase, RewardOrigin::postcard,
                                      RewardOrigin::levelUp, RewardOrigin::dailyVideo})
        EXPECT_GT(RewardData::GetCoins(origin), 0) << NameOf(origin);
    EXPECT_GT(RewardData::GetDiamonds(RewardOrigin::dischargeVideo), 0);
    EXPECT_GT(RewardData::GetDiamonds(RewardOrigin::levelUp), 0);
    // A step without a row takes the standard reward, so a standard of 0 would fail here as well.
    for (const TherapyID step : EnumValues<TherapyID>())
        EXPECT_GT(RewardData::GetTherapyCoins(step), 0) << NameOf(step);

    // Nine level-ups in the first hour pay for the helpers that keep a box going.
    EXPECT_GE(9 * RewardData::GetDiamonds(RewardOrigin::levelUp),
              Balancing::DiamondsHelperFood() + Balancing::DiamondsHelperAnimal());
    // A reference, so setting the factor changes the data of the running service, and
    // consumeFactor has to be read again after each change.
    AnimalNeedsTimes& food = Balancing::AnimalFoodConsumptionData();
    food.SetFacilityFactor(0);
    // The inverse of the consumption per second: 0.02 would last 50 seconds. A bowl must last at
    // least 30 seconds at factor 0 and at most 120 at factor 1.
    EXPECT_GE(1 / food.consumeFactor, 30) << "seconds that a bowl lasts";
    food.SetFacilityFactor(1);
    EXPECT_LE(1 / food.consumeFactor, 120);
}

} // namespace
} // namespace vetora
