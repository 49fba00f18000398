#pragma once

#include "core/helpers/HelperType.h"
#include "ui/popups/HelperBoxSelectionEntry.h"
#include "ui/popups/PopupType.h"
#include "ui/report/ReportContent.h"

#include <vector>

namespace vetora {

/// The report's helpers tab: hires the food, water and cleaning helpers after a question, and leads to the choice of
/// a patient for the personal box helper, whom it then shows.
class ReportHelpers final : public ReportContent {
public:
    static inline Ref<ReportHelpers> instance;

    std::vector<Ref<Object>> activeIfNoAnimalsPresent;
    std::vector<Ref<Object>> activeIfBoxHelperActive;
    std::vector<Ref<Object>> activeIfBoxHelperInactive;
    /// The patient of the personal box helper.
    Ref<HelperBoxSelectionEntry> selectedAnimal;
    /// The helper that the open question is about.
    HelperType typeToConfirm = HelperType::undef;

    VETORA_FIELDS(ReportContent, activeIfNoAnimalsPresent, activeIfBoxHelperActive, activeIfBoxHelperInactive,
                  selectedAnimal)

public:
    void Show(bool show) override;
    void Init();
    /// Asks whether to hire that helper for its price.
    void OnHelperButton(HelperType type);
    ClosePopupRetval OnConfirmed(PopupRetval retval);
    /// Opens the choice of a patient for the personal box helper.
    void OnAnimalSelection();
    ClosePopupRetval OnAnimalSelectionDone(PopupRetval retval);
    static void SetAllActive(const std::vector<Ref<Object>>& objects, bool active);

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace vetora
