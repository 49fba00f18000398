#pragma once

#include "core/balancing/AnimalNeedsTimes.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vetora {

/// The game's tuning numbers, read through its single instance: arrivals, the patients' needs, the status levels of
/// care, comfort, food and condition, the postcard chance and the helpers' prices. The content sets them all.
class Balancing final : public Component {
public:
    static inline Ref<Balancing> instance;

    /// Seconds of game time before the first patient arrives.
    static float TimeFirstAnimal() { return instance->timeFirstAnimal; }
    /// The arrival interval is the base plus the square of the patients times the factor, over the bought boxes.
    static float TimespanAnimalSpawnBase() { return instance->timespanAnimalSpawnBase; }
    static float AnimalSpawFactor() { return instance->animalSpawFactor; }
    static float MinAverageStateForPostcard() { return instance->minAverageStateForPostcard; }
    /// Each postcard that the player already has multiplies the chance of the first by the factor.
    static float PostcardChanceForFirstAnimal() { return instance->postcardChanceForFirstAnimal; }
    static float PostcardChanceFactor() { return instance->postcardChanceFactor; }
    static int NumHelperFoodActions() { return instance->numHelperFoodActions; }
    static int DiamondsHelperFood() { return instance->diamondsHelperFood; }
    static int NumHelperWaterActions() { return instance->numHelperWaterActions; }
    static int DiamondsHelperWater() { return instance->diamondsHelperWater; }
    static int NumHelperCleanActions() { return instance->numHelperCleanActions; }
    static int DiamondsHelperClean() { return instance->diamondsHelperClean; }
    static int DiamondsHelperAnimal() { return instance->diamondsHelperAnimal; }
    /// To admit a patient of a species that has not been bought.
    static int DiamondsNewAnimal() { return instance->diamondsNewAnimal; }

    /// Thresholds on the treats and strokes given, the furniture level of the box, the mean quality of the food
    /// given, and the mean of the three needs. Each rises, and has at least one entry.
    static const std::vector<int>& StatusByCareCount() { return instance->statusByCareCount; }
    static const std::vector<int>& StatusByComfortLevel() { return instance->statusByComfortLevel; }
    static const std::vector<float>& StatusByFoodQuality() { return instance->statusByFoodQuality; }
    static const std::vector<float>& StatusByCondition() { return instance->statusByCondition; }

    static AnimalNeedsTimes& AnimalFoodConsumptionData() { return instance->animalFoodTimes; }
    static AnimalNeedsTimes& AnimalWaterConsumptionData() { return instance->animalWaterTimes; }
    static AnimalNeedsTimes& AnimalDirtProductionData() { return instance->animalCleanTimes; }

    /// The last thresholds, at which the top levels begin.
    static float MaxCare();
    static int MaxCareI();
    static float MaxFoodQuality();
    static float MaxComfort();

    /// A value's level is the number of thresholds that it has reached.
    static int GetCareStatusLevel(int count);
    static int GetComfortStatusLevelByFurnitureLevel(int level);
    static int GetFoodQualityStatusLevel(float quality);
    static int GetConditionStatusLevel(float condition);

private:
    void CheckContent() const override;
    void OnCreated() override;

    float timeFirstAnimal = 3;
    float timespanAnimalSpawnBase = 3;
    float animalSpawFactor = 12;
    std::vector<int> statusByCareCount;
    std::vector<int> statusByComfortLevel;
    std::vector<float> statusByFoodQuality;
    std::vector<float> statusByCondition;
    float minAverageStateForPostcard = 0.8F;
    float postcardChanceForFirstAnimal = 1;
    float postcardChanceFactor = 0.9F;
    AnimalNeedsTimes animalFoodTimes;
    AnimalNeedsTimes animalWaterTimes;
    AnimalNeedsTimes animalCleanTimes;
    int numHelperFoodActions = 20;
    int diamondsHelperFood = 5;
    int numHelperWaterActions = 20;
    int diamondsHelperWater = 5;
    int numHelperCleanActions = 20;
    int diamondsHelperClean = 5;
    int diamondsHelperAnimal = 5;
    int diamondsNewAnimal = 1;
    VETORA_FIELDS(Component, timeFirstAnimal, timespanAnimalSpawnBase, animalSpawFactor, statusByCareCount,
                  statusByComfortLevel, statusByFoodQuality, statusByCondition, minAverageStateForPostcard,
                  postcardChanceForFirstAnimal, postcardChanceFactor, animalFoodTimes, animalWaterTimes,
                  animalCleanTimes, numHelperFoodActions, diamondsHelperFood, numHelperWaterActions,
                  diamondsHelperWater, numHelperCleanActions, diamondsHelperClean, diamondsHelperAnimal,
                  diamondsNewAnimal)
};

} // namespace vetora
