#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace vetora {

/// What the patient factory keeps: how many patients came, which species are bought, and the arrival timers.
struct AnimalFactorySaveData {
    int lastMaleName = -1;
    int lastFemaleName = -1;
    /// By the older species ids; only read to convert a record of version 0.
    std::vector<int> animalTypeCount = std::vector<int>(33);
    /// By certificate. The slot `all` counts every patient and is the id of the next.
    std::vector<int> animalCertificateCount = std::vector<int>(22);
    /// The store ids of the available species.
    std::vector<std::string> purchased;
    /// Seconds since the last arrival check.
    float timeNextCheck = 0;
    /// Seconds gathered towards the next arrival.
    float timeNextAnimal = 0;
    /// New patients of available species since the last special guest.
    int purchasedAnimalsSeries = 0;
    int version = 1;

    VETORA_RECORD(AnimalFactorySaveData, lastMaleName, lastFemaleName, animalTypeCount, animalCertificateCount,
                  purchased, timeNextCheck, timeNextAnimal, purchasedAnimalsSeries, version)
};

} // namespace vetora
