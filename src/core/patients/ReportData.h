#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace vetora {

/// What a patient's discharge pays, and why.
struct ReportData {
    int coinsBase = 0;
    int coinsFood = 0;
    int coinsCare = 0;
    int coinsCondition = 0;
    int coinsComfort = 0;
    int coinsTherapies = 0;
    /// The symbols of the special steps done, and their coins.
    std::vector<Asset<Sprite>> therapies;
    std::vector<int> coins;
    bool personalHelper = false;
    int statusCondition = 0;
    bool conditionTrendPositive = false;
    int statusCare = 0;
    int statusFood = 0;
    int statusComfort = 0;
    /// Decides whether a postcard comes.
    float postcardValue = 0;
    bool usedBox = false;

    int GetCoinsTotal() const {
        return coinsBase + coinsFood + coinsCare + coinsCondition + coinsComfort + coinsTherapies;
    }
};

} // namespace vetora
