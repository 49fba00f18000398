/*
 * Pages through a list of room ids and shows the current one in the details view. Every move goes
 * through SetIndex, which wraps the index and looks up the room.
 */
#include "ui/popups/PopupRoomDetails.h"

#include "ui/popups/Paging.h"
#include "world/deco/DecoRoomDetails.h"
#include "world/facility/Facility.h"

namespace vetora {

void PopupRoomDetails::Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) {
    ids = newTexts;
    SetIndex(0);
    ShowPagingButtons(btnPrevious, btnNext, static_cast<int>(ids.size()));
    Popup::Init(newTexts, sprites);
}

void PopupRoomDetails::SetIndex(int index) {
    const int count = static_cast<int>(ids.size());
    currentIndex = WrapPage(index, count);
    if (!details)
        return;
    // An empty list has no element to read, so it gives a null room, as does a missing facility.
    Room* room = count > 0 && Facility::instance
                     ? Facility::instance->GetRoom(ids[static_cast<std::size_t>(currentIndex)])
                     : nullptr;
    details->SetRoom(room);
}

void PopupRoomDetails::OnPrevious() {
    // May pass -1, which SetIndex wraps: with three rooms, going back from 0 leads to 2.
    SetIndex(currentIndex - 1);
}

void PopupRoomDetails::OnNext() {
    SetIndex(NextPage(currentIndex, static_cast<int>(ids.size())));
}

} // namespace vetora
