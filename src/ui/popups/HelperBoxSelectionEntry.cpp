/*
 * Fills a row with one patient's portrait, name and description, and reports a press to the
 * selection window above it.
 */
#include "ui/popups/HelperBoxSelectionEntry.h"

#include "core/patients/AnimalData.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Helper.h"
#include "ui/popups/PopupHelperBoxSelection.h"
#include "ui/report/PatientNames.h"

namespace vetora {

void HelperBoxSelectionEntry::SetAnimal(AnimalData* patient) {
    animal = patient;
    // With null the link is cleared, but the former portrait and texts remain.
    if (!patient)
        return;
    Tools::Helper::TrySetSprite(icon, patient->icon);
    Tools::Helper::TrySetText(labelName, patient->animalName());
    std::string info = LocaManager::GetString("HELPER_BOX_INFO");
    // Each replacement works on the result of the one before, so text inserted early is searched
    // for the later placeholders too.
    info = ReplaceAll(info, "%NAME%", patient->animalName());
    info = ReplaceAll(info, "%TYPE%", PatientNames::Variation(*patient));
    info = ReplaceAll(info, "%DISEASE%", PatientNames::Disease(*patient));
    Tools::Helper::TrySetText(label, info);
}

void HelperBoxSelectionEntry::OnButton() {
    if (auto* window = GetObject().GetAbove<PopupHelperBoxSelection>())
        window->OnEntry(*this);
}

} // namespace vetora
