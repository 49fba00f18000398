#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Text.h"
#include "ui/report/ReportContent.h"
#include "ui/widgets/ProgressBar.h"

#include <string>

namespace vetora {

/// The report's first page: how many patients wait for what, how much of the clinic is bought, and the helpers' work
/// left. It refreshes one part a frame, then rests.
class ReportOverview final : public ReportContent {
public:
    Ref<Text> txtAnimalsExamination;
    Ref<Text> txtAnimalsTherapy;
    Ref<Text> txtAnimalsDischarge;
    Ref<Text> txtAnimalsWait;
    Ref<ProgressBar> progressCertificates;
    Ref<ProgressBar> progressRooms;
    Ref<ProgressBar> progressBoxes;
    /// Shown while the personal box helper is hired.
    Ref<Object> objHelperPrivateActive;
    Ref<Text> txtHelperFoodLeft;
    Ref<Text> txtHelperWaterLeft;
    Ref<Text> txtHelperCleanLeft;
    Color colorActionsLeft;
    Color colorNoActionsLeft;
    /// Seconds until the next part is refreshed.
    float updatePause = 0;
    /// The part refreshed next; at 4 the round ends.
    int updateIndex = 0;

    VETORA_FIELDS(ReportContent, txtAnimalsExamination, txtAnimalsTherapy, txtAnimalsDischarge, txtAnimalsWait,
                  progressCertificates, progressRooms, progressBoxes, objHelperPrivateActive, txtHelperFoodLeft,
                  txtHelperWaterLeft, txtHelperCleanLeft, colorActionsLeft, colorNoActionsLeft)

public:
    void Show(bool show) override;
    /// A shortcut to the tab of that id.
    void OnButton(const std::string& id);

private:
    void OnFrame() override;

    void UpdateTherapies() const;
    void UpdateCertificates() const;
    void UpdateRooms() const;
    void UpdateHelpers() const;
};

} // namespace vetora
