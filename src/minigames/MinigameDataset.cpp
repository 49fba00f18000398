/*
 * Reads the patient's class and symptoms out of line, so the header's template gets by with a
 * forward-declared AnimalData.
 */
#include "minigames/MinigameDataset.h"

#include "core/patients/AnimalData.h"

namespace vetora {

AnimalClass MinigameDataset::FamilyOf(const AnimalData& patient) {
    return patient.family();
}

std::span<const Symptom> MinigameDataset::SymptomsOf(const AnimalData& patient) {
    return patient.curSymptoms();
}

} // namespace vetora
