/*
 * Hires the box helper for one chosen patient. SelectAnimal stores the choice and redraws the row,
 * UpdateEntry derives the state from it, and OnClick hires with the patient's id. Both click
 * handlers end by closing the window through the popup queue.
 */
#include "ui/report/HelperEntryBox.h"

#include "core/audio/SoundPlayer.h"
#include "core/balancing/Balancing.h"
#include "core/helpers/Helpers.h"
#include "core/patients/AnimalData.h"
#include "platform/toolkit/Helper.h"
#include "store/IngameStore.h"
#include "ui/popups/HelperBoxSelectionEntry.h"
#include "ui/popups/PopupManager.h"

namespace vetora {
namespace {

// Closes whatever is at the head of the queue, so it relies on this row's window being the one on
// screen.
void CloseWindow() {
    if (PopupManager::instance)
        PopupManager::instance->OnButton("close");
}

} // namespace

void HelperEntryBox::SelectAnimal(AnimalData* animal) {
    selectedAnimal = animal;
    if (selectionEntry)
        selectionEntry->GetObject().SetActive(animal != nullptr);
    Tools::Helper::TrySetActive(noSelection, animal == nullptr);
    if (animal && selectionEntry)
        selectionEntry->SetAnimal(animal);
    UpdateEntry();
}

void HelperEntryBox::UpdateEntry() {
    HelperState state = HelperState::available;
    // The order decides: a helper at work wins even when no patient is chosen, and the diamonds
    // count only once there is one. Without balancing the cost is unknown, so the row is not
    // offered for hire.
    if (Helpers::instance && Helpers::instance->IsHelperActive(HelperType::box))
        state = HelperState::active;
    else if (!selectedAnimal)
        state = HelperState::disabled;
    else if (!Balancing::instance || Store::IngameStore::diamonds < Balancing::DiamondsHelperAnimal())
        state = HelperState::lowMoney;
    SetState(state, {});
}

void HelperEntryBox::OnClick() {
    // If hiring fails, the window stays open with its choice and no sound is played.
    if (!Helpers::instance || !selectedAnimal || !Helpers::instance->HireHelper(HelperType::box, selectedAnimal->id()))
        return;
    SoundPlayer::Play(SoundType::buy);
    CloseWindow();
}

void HelperEntryBox::OnClickTooExpensive() {
    HelperEntry::OnClickTooExpensive();
    CloseWindow();
}

} // namespace vetora
