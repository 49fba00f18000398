/*
 * Checks how tuning tables turn values into status levels and times into rates, and how a scene
 * overrides the defaults. Each test builds a Balancing component from text and then reads it
 * through static calls; the last one has the content checker look at faulty tables instead.
 */
#include "core/balancing/Balancing.h"

#include "app/Components.h"
#include "engine/scene/ContentCheck.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BalancingTest : public SceneTest {
protected:
    BalancingTest() { RegisterCoreComponents(registry); }

    // The extra text goes straight after the last attribute. It starts with a space to add
    // attributes to the same line, or with a line break and indentation to add a child line.
    void BuildTables(const std::string& more = "") {
        Build("object tuning\n  Balancing statusByCareCount=2,5,10 statusByComfortLevel=1,2,3 "
              "statusByFoodQuality=.5,1,1.5 statusByCondition=.2,.4,.5,.6,.8,.9" +
              more);
    }
};

TEST_F(BalancingTest, AValueIsOnTheLevelOfTheThresholdsItHasReached) {
    BuildTables();
    // The level is the number of thresholds at or below the value. With 2, 5 and 10, a count of 4
    // has reached one and 5 has reached two. Values below the first give 0, and values above the
    // last stay at the top level.
    const std::pair<int, int> care[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {500, 3}, {-1, 0}};
    for (const auto& [count, level] : care)
        EXPECT_EQ(Balancing::GetCareStatusLevel(count), level) << count;
    EXPECT_EQ(Balancing::GetComfortStatusLevelByFurnitureLevel(0), 0);
    EXPECT_EQ(Balancing::GetComfortStatusLevelByFurnitureLevel(3), 3);
    const std::pair<float, int> condition[] = {{0, 0}, {0.19F, 0}, {0.2F, 1}, {0.55F, 3}, {0.9F, 6}, {1, 6}};
    for (const auto& [value, level] : condition)
        EXPECT_EQ(Balancing::GetConditionStatusLevel(value), level) << value;
    EXPECT_EQ(Balancing::GetFoodQualityStatusLevel(0.49F), 0);
    EXPECT_EQ(Balancing::GetFoodQualityStatusLevel(1.5F), 3);

    // The maximum of a table is its last threshold.
    EXPECT_EQ(Balancing::MaxCare(), 10);
    EXPECT_EQ(Balancing::MaxCareI(), 10);
    EXPECT_EQ(Balancing::MaxFoodQuality(), 1.5F);
    EXPECT_EQ(Balancing::MaxComfort(), 3);
}

TEST_F(BalancingTest, NeedRatesComeFromTheTimesAndTheClinicsOccupancy) {
    BuildTables("\n    animalFoodTimes consumeTime=50 consumeFacilityFactorMax=.5 statusIncreaseTime=20 "
                "statusDecreaseTime=80");
    // The scene gives no times for water, so its rates keep the default of 1.
    const AnimalNeedsTimes& water = Balancing::AnimalWaterConsumptionData();
    EXPECT_EQ(water.consumeFactor, 1);
    EXPECT_EQ(water.statusIncreaseFactor, 1);
    EXPECT_EQ(water.statusDecreaseFactor, 1);

    AnimalNeedsTimes& food = Balancing::AnimalFoodConsumptionData();
    // A rate is one divided by its time: 1 / 50, 1 / 20 and 1 / 80.
    EXPECT_FLOAT_EQ(food.consumeFactor, 0.02F);
    EXPECT_FLOAT_EQ(food.statusIncreaseFactor, 0.05F);
    EXPECT_FLOAT_EQ(food.statusDecreaseFactor, 0.0125F);
    // An occupancy of .5 takes a quarter off the rate and 1 takes half. Values outside 0 to 1 act
    // like the nearer end. The last row returns to .02 after .01, so each call starts from the
    // base rate and changes do not pile up.
    const std::pair<float, float> occupancy[] = {{0, 0.02F}, {0.5F, 0.015F}, {1, 0.01F}, {1.5F, 0.01F}, {-1, 0.02F}};
    for (const auto& [factor, rate] : occupancy) {
        food.SetFacilityFactor(factor);
        EXPECT_FLOAT_EQ(food.consumeFactor, rate) << factor;
    }

    AnimalNeedsTimes& dirt = Balancing::AnimalDirtProductionData();
    dirt.SetFacilityFactor(1);
    // Dirt has no line in the scene either, so this value rests on the defaults alone.
    EXPECT_FLOAT_EQ(dirt.consumeFactor, 0.4F);
}

TEST_F(BalancingTest, TheSceneOverridesTheDefaults) {
    BuildTables(" timeFirstAnimal=4 diamondsNewAnimal=2");
    EXPECT_EQ(Balancing::TimeFirstAnimal(), 4);
    EXPECT_EQ(Balancing::DiamondsNewAnimal(), 2);
    // From here on the values are defaults, which setting the two attributes above must leave
    // untouched.
    EXPECT_EQ(Balancing::TimespanAnimalSpawnBase(), 3);
    EXPECT_EQ(Balancing::AnimalSpawFactor(), 12);
    EXPECT_EQ(Balancing::PostcardChanceFactor(), 0.9F);
    EXPECT_EQ(Balancing::NumHelperCleanActions(), 20);
    EXPECT_EQ(Balancing::DiamondsHelperAnimal(), 5);
}

TEST_F(BalancingTest, TheBakeRefusesAnEmptyOrFallingTable) {
    // The first object has a falling table and the second leaves the same table out. A single
    // threshold is enough for the others, so each object yields one message.
    AddContent("object a\n  Balancing statusByCareCount=1 statusByComfortLevel=1 statusByFoodQuality=1 "
               "statusByCondition=.5,.4\n"
               "object b\n  Balancing statusByCareCount=1 statusByComfortLevel=1 statusByFoodQuality=1");
    EXPECT_THAT(CheckAllContent(), ElementsAre(HasSubstr("statusByCondition must not fall"),
                                               HasSubstr("statusByCondition needs at least one threshold")));
}

} // namespace
} // namespace vetora
