#pragma once

#include "core/body/AnimalObjectPosition.h"
#include "core/diseases/Symptom.h"
#include "core/patients/AnimalClass.h"
#include "engine/base/Fields.h"

#include <span>

namespace vetora {

class AnimalData;

/// What a device minigame shows for one symptom of patients of a class.
struct MinigameDataset {
    /// `all` fits every class.
    AnimalClass animalFamily = AnimalClass::all;
    Symptom symptom{};
    int animatorState = 0;
    AnimalObjectPosition dockingPosition = AnimalObjectPosition::undef;

    VETORA_RECORD(MinigameDataset, animalFamily, symptom, animatorState, dockingPosition)

    /// The first set that fits the patient's first symptom that any set fits; none when none does.
    template <class T>
    static const T* FindDataset(std::span<const T> sets, const AnimalData& patient) {
        const AnimalClass family = FamilyOf(patient);
        for (const Symptom symptom : SymptomsOf(patient))
            for (const T& set : sets)
                if (set.symptom == symptom && (set.animalFamily == AnimalClass::all || set.animalFamily == family))
                    return &set;
        return nullptr;
    }

private:
    static AnimalClass FamilyOf(const AnimalData& patient);
    static std::span<const Symptom> SymptomsOf(const AnimalData& patient);
};

} // namespace vetora
