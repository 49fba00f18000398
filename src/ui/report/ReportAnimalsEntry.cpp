/*
 * Writes one patient's current data into the widgets of a row. Init stores the tab and the patient
 * and then sets each widget, so it serves for the first fill and for later refreshes alike.
 * UpdateValues and OnButton work from those two stored references.
 */
#include "ui/report/ReportAnimalsEntry.h"

#include "core/audio/SoundPlayer.h"
#include "core/diseases/Diseases.h"
#include "core/patients/AnimalData.h"
#include "platform/toolkit/Helper.h"
#include "ui/report/PatientNames.h"
#include "ui/report/ReportAnimals.h"
#include "world/rooms/AnimalBox.h"

namespace vetora {
namespace {

using Tools::Helper;

void ShowLevel(const Ref<AnimalStatusIcon>& icon, int level) {
    if (icon)
        icon->SetValue(level);
}

/// Nothing for a box that is full, or for a patient without a box.
bool Needs(AnimalBox* box, RoomEquipmentType type) {
    return box && !box->IsEquipmentFilled(type);
}

} // namespace

void ReportAnimalsEntry::Init(ReportAnimals* tab, AnimalData* patient) {
    // Both references are stored before the null check: a row given no patient forgets its old one
    // and its button leads nowhere, but its texts and icons stay as they were.
    parent = tab;
    animal = patient;
    if (!patient)
        return;
    Helper::TrySetSprite(portrait, patient->icon);
    Helper::TrySetText(txtName, patient->animalName());
    Helper::TrySetText(txtType, PatientNames::Variation(*patient));
    Helper::TrySetText(txtDiagnosis, Diseases::GetDiagnosisString(patient->disease(), patient->diseasePhase()));
    // Both marks are set on each call, since a refill must also switch off what an earlier one
    // switched on.
    Helper::TrySetActive(indicatorMale, !patient->female());
    Helper::TrySetActive(indicatorFemale, patient->female());
    AnimalBox* box = patient->box.Get();
    Helper::TrySetActive(indicatorNeedsFood, Needs(box, RoomEquipmentType::food));
    Helper::TrySetActive(indicatorNeedsWater, Needs(box, RoomEquipmentType::water));
    Helper::TrySetActive(indicatorNeedsCleanup, Needs(box, RoomEquipmentType::clean));
    ShowLevel(statusOverall, patient->statusCondition());
    ShowLevel(statusCare, patient->statusCare());
    ShowLevel(statusFood, patient->statusFood());
    ShowLevel(statusComfort, patient->statusComfort());
    if (nextTherapy) {
        // An empty image would show a plain square.
        const bool known = Diseases::instance && Diseases::Exists(patient->nextTherapy);
        // `known` already implies that the instance exists, so the icon is read only then.
        nextTherapy->SetSprite(known ? Diseases::instance->GetTherapyIcon(patient->nextTherapy) : Asset<Sprite>());
        nextTherapy->GetObject().SetActive(known);
    }
}

void ReportAnimalsEntry::UpdateValues() {
    Init(parent.Get(), animal.Get());
}

void ReportAnimalsEntry::OnButton() {
    SoundPlayer::Click();
    if (parent && animal)
        parent->GotoToAnimal(animal.Get());
}

} // namespace vetora
