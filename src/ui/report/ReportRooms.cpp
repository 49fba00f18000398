/*
 * Fills the rooms tab and opens a room's details from it. Showing the tab sets up every entry and
 * both progress bars and joins the purchase event, so that each purchase repeats the same refresh;
 * hiding it leaves the event. A click on an entry comes back to OnEntry through the shared
 * instance.
 */
#include "ui/report/ReportRooms.h"

#include "core/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "store/IngameStore.h"
#include "ui/popups/PopupManager.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

#include <algorithm>

namespace vetora {
namespace {

using Store::IngameStore;

bool IsTreatmentRoom(RoomType type) {
    using enum RoomType;
    return type == examination || type == surgery || type == ultrasonic || type == xray || type == cardio ||
           type == laboratory;
}

} // namespace

void ReportRooms::OnCreated() {
    ReportContent::OnCreated();
    instance = this;
}

void ReportRooms::OnDestroyed() {
    // Another tab may have taken the instance since; then it must stay.
    if (instance == this)
        instance = nullptr;
}

void ReportRooms::Show(bool show) {
    ReportContent::Show(show);
    if (show) {
        SetEntries();
        // Chosen again while it shows, the tab still refreshes once a purchase.
        IngameStore::OnPurchase.JoinOnce(this, &ReportRooms::OnPurchase);
    } else {
        IngameStore::OnPurchase.Leave(this, &ReportRooms::OnPurchase);
    }
}

void ReportRooms::SetEntries() {
    entries.clear();
    for (ReportRoomEntry* entry : GetObject().GetAllBelow<ReportRoomEntry>()) {
        entries.emplace_back(entry);
        entry->Init();
    }
    SetRoomsProgressBars(progressRooms.Get(), progressBoxes.Get());
}

void ReportRooms::OnPurchase(const Store::PurchaseData& /*data*/) {
    SetEntries();
}

void ReportRooms::OnEntry(const Room* room, bool isTreatmentRoom) const {
    SoundPlayer::Click();
    if (!room || !Facility::instance)
        return;
    std::vector<std::string> ids =
        isTreatmentRoom ? Facility::instance->GetAllTreamentRooms() : Facility::instance->GetAllBoxes();
    const auto found = std::ranges::find(ids, room->roomID());
    if (found == ids.end()) {
        Log::Error("ReportRoom.OnEntry: room {} not found!", room->roomID());
        return;
    }
    // The clicked room moves to the front and the order stays cyclic: with A, B, C, D and a click
    // on C, the popup gets C, D, A, B.
    std::rotate(ids.begin(), found, ids.end());
    if (PopupManager::instance)
        PopupManager::instance->Show(PopupType::roomDetail, std::move(ids), {}, PopupSwitchMode::std_, {});
}

// Static and given its bars, so it needs no live tab. Either bar may be null, and without a
// facility both get 0 of 0. For example, two boxes of which one is bought, a bought surgery and an
// unbought xray give 1 of 2 on both bars.
void ReportRooms::SetRoomsProgressBars(const ProgressBar* rooms, const ProgressBar* boxes) {
    int roomsBought = 0;
    int roomsAll = 0;
    int boxesBought = 0;
    int boxesAll = 0;
    if (Facility::instance) {
        for (const auto& [type, bought] : Facility::instance->GetRoomsPurchasedList()) {
            if (type == RoomType::box) {
                ++boxesAll;
                boxesBought += bought ? 1 : 0;
            } else if (IsTreatmentRoom(type)) {
                ++roomsAll;
                roomsBought += bought ? 1 : 0;
            }
        }
    }
    if (rooms)
        rooms->SetValues(roomsBought, roomsAll);
    if (boxes)
        boxes->SetValues(boxesBought, boxesAll);
}

} // namespace vetora
