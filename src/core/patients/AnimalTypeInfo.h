#pragma once

#include "core/patients/AnimalCertificate.h"
#include "core/patients/AnimalClass.h"
#include "core/patients/AnimalType.h"
#include "core/patients/AnimalVariationInfo.h"
#include "core/patients/PulseInfo.h"

#include <span>
#include <string>
#include <vector>

namespace vetora {

enum class DiseaseID : int;

/// One species of the catalogue, as the content describes it.
struct AnimalTypeInfo {
    /// The name; with "_PL" appended, the plural.
    std::string locaID;
    /// The species' certificate in the store.
    std::string storeID;
    /// Earlier store ids that count as bought too.
    std::vector<std::string> oldIDs;
    Asset<Sprite> icon;
    bool free = false;
    AnimalType type = AnimalType::undef;
    AnimalCertificate certificate = AnimalCertificate::undef;
    AnimalClass family = AnimalClass::undef;
    /// Of new patients, in months; `ageMax` is not reached.
    int ageMin = 0;
    int ageMax = 0;
    float treatmillSpeed = 1;
    PulseInfo pulse;
    float maxXRaySensorDown = 0.5F;
    /// The patient may leave its box through the flap.
    bool allowedOutside = true;
    std::vector<DiseaseID> diseases;
    std::vector<AnimalVariationInfo> variations;
    /// Its weight in the lottery of species.
    float randValue = 1;
    /// One or more makes a species that is not bought a special guest; the higher wins a tie.
    int priorityUnpurchased = -1;
    /// The product remembered when the species is offered.
    std::string storeItem;

    /// Free or bought; set at every load and purchase.
    bool available = false;

    /// The localised name.
    std::string GetTitle(bool plural) const;

    VETORA_RECORD(AnimalTypeInfo, locaID, storeID, oldIDs, icon, free, type, certificate, family, ageMin, ageMax,
                  treatmillSpeed, pulse, maxXRaySensorDown, allowedOutside, diseases, variations, randValue,
                  priorityUnpurchased, storeItem)
};

} // namespace vetora
