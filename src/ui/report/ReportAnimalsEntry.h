#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/components/AnimalStatusIcon.h"

namespace vetora {

class AnimalData;
class ReportAnimals;

/// One patient of the report's patients tab: who it is, what ails it, what its box lacks, how well it is kept and
/// what comes next. Its button leads to the patient's box.
class ReportAnimalsEntry final : public Component {
public:
    Ref<Image> portrait;
    Ref<Text> txtName;
    Ref<Text> txtType;
    Ref<Text> txtDiagnosis;
    Ref<Object> indicatorMale;
    Ref<Object> indicatorFemale;
    Ref<Object> indicatorNeedsFood;
    Ref<Object> indicatorNeedsWater;
    Ref<Object> indicatorNeedsCleanup;
    Ref<AnimalStatusIcon> statusOverall;
    Ref<AnimalStatusIcon> statusCare;
    Ref<AnimalStatusIcon> statusFood;
    Ref<AnimalStatusIcon> statusComfort;
    Ref<Image> nextTherapy;
    Ref<AnimalData> animal;
    Ref<ReportAnimals> parent;

    VETORA_FIELDS(Component, portrait, txtName, txtType, txtDiagnosis, indicatorMale, indicatorFemale,
                  indicatorNeedsFood, indicatorNeedsWater, indicatorNeedsCleanup, statusOverall, statusCare, statusFood,
                  statusComfort, nextTherapy)

public:
    /// Does nothing for a patient that is gone.
    void Init(ReportAnimals* tab, AnimalData* patient);
    /// `Init` again with what it has.
    void UpdateValues();
    void OnButton();
};

} // namespace vetora
