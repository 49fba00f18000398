#pragma once

#include "store/purchases/PurchaseData.h"
#include "ui/report/ReportContent.h"
#include "ui/report/ReportRoomEntry.h"
#include "ui/report/RoomIcon.h"
#include "ui/widgets/ProgressBar.h"

#include <vector>

namespace vetora {

class Room;

/// The report's rooms tab: how far each treatment room and box is built, and how many are bought. It follows the
/// purchases while it is shown.
class ReportRooms final : public ReportContent {
public:
    static inline Ref<ReportRooms> instance;

    Ref<ProgressBar> progressRooms;
    Ref<ProgressBar> progressBoxes;
    std::vector<Ref<ReportRoomEntry>> entries;
    std::vector<RoomIcon> icons;

    VETORA_FIELDS(ReportContent, progressRooms, progressBoxes, icons)

public:
    void Show(bool show) override;
    void SetEntries();
    void OnPurchase(const Store::PurchaseData& data);
    /// Opens the room details on that room, paging through the others of its kind.
    void OnEntry(const Room* room, bool isTreatmentRoom) const;
    /// The treatment rooms and the boxes: bought over all. Other rooms count for neither.
    static void SetRoomsProgressBars(const ProgressBar* rooms, const ProgressBar* boxes);

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace vetora
