/*
 * Lists patients as copies of one template row and passes the clicked one to the row that hires
 * the helper. Init rebuilds the list from scratch, and OnEntry hands over the patient of the
 * chosen row.
 */
#include "ui/popups/PopupHelperBoxSelection.h"

#include "core/audio/SoundPlayer.h"
#include "core/patients/AnimalData.h"
#include "engine/scene/Object.h"
#include "platform/toolkit/Helper.h"
#include "platform/toolkit/Instantiater.h"
#include "ui/report/HelperEntryBox.h"
#include "world/facility/Facility.h"

namespace vetora {

void PopupHelperBoxSelection::Init(const std::vector<std::string>& /*newTexts*/,
                                   const std::vector<Asset<Sprite>>& /*sprites*/) {
    // The template serves only to be copied; left on, it would stand in the list as a row without
    // a patient.
    if (entryPrefab)
        entryPrefab->GetObject().SetActive(false);
    // The window object is reused between showings, so the choice made last time has to be
    // cleared.
    if (helperEntry)
        helperEntry->SelectAnimal(nullptr);
    for (const Ref<HelperBoxSelectionEntry>& entry : entries)
        if (entry)
            entry->GetObject().Destroy();
    entries.clear();
    const std::vector<AnimalData*> patients = Facility::GetAllAnimals(true);
    Tools::Helper::TrySetActive(noAnimalsIndicator, patients.empty());
    if (!entryPrefab)
        return;
    for (AnimalData* patient : patients) {
        Object& row = entryPrefab->GetObject();
        if (auto* entry = Instantiater::Instantiate<HelperBoxSelectionEntry>(row, row.Parent(), true,
                                                                             std::to_string(patient->id()))) {
            // The row gets its patient here, which OnEntry later reads back from it.
            entry->SetAnimal(patient);
            entries.emplace_back(entry);
        }
    }
}

void PopupHelperBoxSelection::OnEntry(const HelperBoxSelectionEntry& entry) {
    SoundPlayer::Click();
    if (helperEntry)
        helperEntry->SelectAnimal(entry.animal.Get());
}

} // namespace vetora
