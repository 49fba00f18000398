#pragma once

#include "core/diseases/DiseaseID.h"
#include "core/diseases/DiseaseMaterial.h"
#include "core/patients/AnimalCertificate.h"
#include "core/patients/AnimalClass.h"
#include "core/patients/AnimalType.h"
#include "core/patients/AnimalVariationInfo.h"
#include "core/patients/PulseInfo.h"

#include <span>
#include <string>
#include <vector>

namespace vetora {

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
    /// The looks of the skin symptoms; the one of `none` is the healthy look.
    std::vector<DiseaseMaterial> diseaseMaterials;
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
    /// The first material of the symptom, or none.
    const DiseaseMaterial* GetDiseaseMaterial(Symptom symptom) const;
    /// The first symptom of the list that has a material wins; else the healthy look, or none.
    const DiseaseMaterial* GetDiseaseMaterial(std::span<const Symptom> symptoms) const;

    VETORA_RECORD(AnimalTypeInfo, locaID, storeID, oldIDs, icon, free, type, certificate, family, ageMin, ageMax,
                  treatmillSpeed, pulse, maxXRaySensorDown, allowedOutside, diseases, variations, diseaseMaterials,
                  randValue, priorityUnpurchased, storeItem)
};

} // namespace vetora
