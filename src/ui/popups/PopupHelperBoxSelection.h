#pragma once

#include "ui/popups/HelperBoxSelectionEntry.h"
#include "ui/popups/Popup.h"

#include <vector>

namespace vetora {

class HelperEntryBox;

/// The patients in their boxes, one of whom the personal box helper is hired for, and the row that hires it.
class PopupHelperBoxSelection final : public Popup {
public:
    Ref<HelperBoxSelectionEntry> entryPrefab;
    Ref<HelperEntryBox> helperEntry;
    /// Shown when no patient has a box.
    Ref<Object> noAnimalsIndicator;
    std::vector<Ref<HelperBoxSelectionEntry>> entries;

    VETORA_FIELDS(Popup, entryPrefab, helperEntry, noAnimalsIndicator)

public:
    /// Makes a row for every patient in a box; the window's own texts and buttons stay as they are laid out.
    void Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) override;
    void OnEntry(const HelperBoxSelectionEntry& entry);
};

} // namespace vetora
