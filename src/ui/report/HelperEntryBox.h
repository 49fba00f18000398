#pragma once

#include "ui/report/HelperEntry.h"

namespace vetora {

class AnimalData;
class HelperBoxSelectionEntry;

/// The row that hires the personal box helper for the patient chosen in its window.
class HelperEntryBox final : public HelperEntry {
public:
    /// Shown while no patient is chosen.
    Ref<Object> noSelection;
    Ref<HelperBoxSelectionEntry> selectionEntry;
    Ref<AnimalData> selectedAnimal;

    VETORA_FIELDS(HelperEntry, noSelection, selectionEntry)

public:
    /// None clears the choice.
    void SelectAnimal(AnimalData* animal);
    /// Hires, and closes the window.
    void OnClick() override;
    void UpdateEntry() override;
    /// The store, and the window closes.
    void OnClickTooExpensive() override;
};

} // namespace vetora
