/*
 * Looks up the localised names of a patient's look and disease, giving an empty string when a
 * lookup fails, so a row can set the text unchecked.
 */
#include "ui/report/PatientNames.h"

#include "core/diseases/Diseases.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalFactory.h"
#include "platform/loca/LocaManager.h"

namespace vetora {

std::string PatientNames::Variation(const AnimalData& patient) {
    if (!AnimalFactory::instance)
        return {};
    const auto& infos = AnimalFactory::instance->animalInfos;
    const auto index = IndexOf(patient.certificate);
    const AnimalTypeInfo* info = index < infos.size() ? infos.at(index) : nullptr;
    const int variation = patient.variation();
    // Negative variations are refused before the cast below, which would turn them into huge
    // indexes.
    if (!info || variation < 0 || variation >= static_cast<int>(info->variations.size()))
        return {};
    return LocaManager::GetString(info->variations[static_cast<std::size_t>(variation)].locaID);
}

std::string PatientNames::Disease(const AnimalData& patient) {
    const DiseaseInfo* disease = Diseases::GetDisease(patient.disease());
    return disease ? LocaManager::GetString(disease->locaID) : std::string();
}

} // namespace vetora
