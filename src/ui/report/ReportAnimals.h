#pragma once

#include "ui/components/AnimalStatusIcon.h"
#include "ui/report/ReportAnimalsEntry.h"
#include "ui/report/ReportContent.h"

#include <vector>

namespace vetora {

class AnimalData;

/// The report's patients tab: a row for every patient in a box, and their overall condition. It refreshes one row a
/// frame, then rests a second.
class ReportAnimals final : public ReportContent {
public:
    /// Hidden at creation.
    Ref<Object> entryPrefab;
    Ref<AnimalStatusIcon> overallStatus;
    Ref<Object> headerStd;
    Ref<Object> headerNoAnimals;
    std::vector<Ref<ReportAnimalsEntry>> entries;
    float updatePause = 0;
    int updateIndex = 0;

    VETORA_FIELDS(ReportContent, entryPrefab, overallStatus, headerStd, headerNoAnimals)

public:
    void Show(bool show) override;
    /// Goes to the patient's box, or closes the report when that box is the room in view.
    void GotoToAnimal(AnimalData* data) const;
    static void OnRoomReached(bool targetReached);

private:
    void OnCreated() override;
    void OnFrame() override;
};

} // namespace vetora
