/*
 * Ranks values against the tuned threshold tables and prepares the rates of the three needs. The
 * static functions read through `instance` without a check, so OnCreated must have run before they
 * are called. CheckContent refuses the empty or falling tables that the lookups could not work
 * with.
 */
#include "core/balancing/Balancing.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace vetora {

namespace {

template <class T>
int LevelIn(const std::vector<T>& thresholds, T value) {
    // With thresholds 2, 5 and 9, a value of 1 gives level 0, 5 gives 2 because a threshold counts
    // once it is equalled, and 9 finds no larger one and gives 3.
    const auto reached = std::ranges::find_if(thresholds, [&](T threshold) { return value < threshold; });
    return static_cast<int>(reached - thresholds.begin());
}

template <class T>
T Last(const std::vector<T>& thresholds) {
    // Calling back() on an empty vector is undefined, so this stops with an error instead.
    if (thresholds.empty())
        throw std::logic_error("Balancing: a status table is empty");
    return thresholds.back();
}

template <class T>
void CheckThresholds(const char* name, const std::vector<T>& thresholds) {
    if (thresholds.empty())
        throw std::runtime_error(fmt::format("{} needs at least one threshold", name));
    // LevelIn stops at the first larger threshold, so with 9 before 2 a value of 5 would get level
    // 0. Equal neighbours are allowed; reaching them skips a level.
    if (!std::ranges::is_sorted(thresholds))
        throw std::runtime_error(fmt::format("the thresholds of {} must not fall", name));
}

} // namespace

float Balancing::MaxCare() {
    return static_cast<float>(Last(instance->statusByCareCount));
}

int Balancing::MaxCareI() {
    return Last(instance->statusByCareCount);
}

float Balancing::MaxFoodQuality() {
    return Last(instance->statusByFoodQuality);
}

float Balancing::MaxComfort() {
    return static_cast<float>(Last(instance->statusByComfortLevel));
}

int Balancing::GetCareStatusLevel(int count) {
    return LevelIn(instance->statusByCareCount, count);
}

int Balancing::GetComfortStatusLevelByFurnitureLevel(int level) {
    return LevelIn(instance->statusByComfortLevel, level);
}

int Balancing::GetFoodQualityStatusLevel(float quality) {
    return LevelIn(instance->statusByFoodQuality, quality);
}

int Balancing::GetConditionStatusLevel(float condition) {
    return LevelIn(instance->statusByCondition, condition);
}

void Balancing::CheckContent() const {
    CheckThresholds("statusByCareCount", statusByCareCount);
    CheckThresholds("statusByComfortLevel", statusByComfortLevel);
    CheckThresholds("statusByFoodQuality", statusByFoodQuality);
    CheckThresholds("statusByCondition", statusByCondition);
}

void Balancing::OnCreated() {
    instance = this;
    // The rates stay 0 until Init has run. It assumes an empty clinic; SetFacilityFactor later
    // adjusts consumption alone.
    animalFoodTimes.Init();
    animalWaterTimes.Init();
    animalCleanTimes.Init();
}

} // namespace vetora
