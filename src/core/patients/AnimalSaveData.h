#pragma once

#include "core/patients/AnimalCertificate.h"
#include "core/patients/AnimalClass.h"
#include "core/patients/AnimalType.h"
#include "engine/base/Fields.h"

#include <string>

namespace vetora {

enum class DiseaseID : int;

/// One patient as its room's record keeps it.
struct AnimalSaveData {
    /// The number of patients generated before it; also names its portrait.
    int id = 0;
    /// Only read to convert an old record.
    AnimalType type = AnimalType::undef;
    AnimalCertificate certificate = AnimalCertificate::undef;
    AnimalClass family = AnimalClass::undef;
    int variation = 0;
    std::string name;
    /// In months.
    int age = 0;
    bool female = false;
    DiseaseID disease{};
    /// Therapy steps done.
    int diseasePhase = 0;
    bool healed = false;
    /// Seconds of game time left of the current wait step.
    float statusWait = 0;
    /// The needs, from 0 to 1.
    float statusFood = 0.5F;
    float statusWater = 0.5F;
    float statusClean = 0.5F;
    int foodCount = 0;
    float foodQualitySum = 0;
    int treatCount = 0;
    int strokeCount = 0;
    /// From its arrival until it is first placed in a room.
    bool fresh = false;
    /// The container id of its inpatient box; -1 for none.
    int box = -1;
    /// Its species is bought, or it was admitted for diamonds or a video.
    bool purchased = false;

    /// The mean quality of the food given; 0 before any.
    float foodQuality() const { return foodCount > 0 ? foodQualitySum / static_cast<float>(foodCount) : 0; }

    VETORA_RECORD(AnimalSaveData, id, type, certificate, family, variation, name, age, female, disease, diseasePhase,
                  healed, statusWait, statusFood, statusWater, statusClean, foodCount, foodQualitySum, treatCount,
                  strokeCount, fresh, box, purchased)
};

} // namespace vetora
