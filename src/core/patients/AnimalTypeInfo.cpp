/*
 * Looks up a species' localised title and the material its symptoms call for, where the list
 * version tries one symptom after another through the single lookup.
 */
#include "core/patients/AnimalTypeInfo.h"

#include "platform/loca/LocaManager.h"

#include <algorithm>

namespace vetora {

std::string AnimalTypeInfo::GetTitle(bool plural) const {
    return LocaManager::GetString(plural ? locaID + "_PL" : locaID);
}

const DiseaseMaterial* AnimalTypeInfo::GetDiseaseMaterial(Symptom symptom) const {
    const auto found = std::ranges::find(diseaseMaterials, symptom, &DiseaseMaterial::symptom);
    // Points into `diseaseMaterials`, so changing that vector can invalidate the result.
    return found == diseaseMaterials.end() ? nullptr : &*found;
}

const DiseaseMaterial* AnimalTypeInfo::GetDiseaseMaterial(std::span<const Symptom> symptoms) const {
    for (const Symptom symptom : symptoms)
        if (const DiseaseMaterial* material = GetDiseaseMaterial(symptom))
            return material;
    return GetDiseaseMaterial(Symptom::none);
}

} // namespace vetora
