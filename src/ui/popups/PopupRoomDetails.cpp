#include "ui/popups/PopupRoomDetails.h"

#include "world/deco/DecoRoomDetails.h"
#include "world/facility/Facility.h"

namespace vetora {

void PopupRoomDetails::Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) {
    ids = newTexts;
    SetIndex(0);
    const bool paging = ids.size() > 1;
    if (btnPrevious)
        btnPrevious->GetObject().SetActive(paging);
    if (btnNext)
        btnNext->GetObject().SetActive(paging);
    Popup::Init(newTexts, sprites);
}

void PopupRoomDetails::SetIndex(int index) {
    const int count = static_cast<int>(ids.size());
    if (index < 0)
        index = count - 1;
    else if (index >= count)
        index = 0;
    currentIndex = index;
    if (!details)
        return;
    Room* room = count > 0 && Facility::instance
                     ? Facility::instance->GetRoom(ids[static_cast<std::size_t>(currentIndex)])
                     : nullptr;
    details->SetRoom(room);
}

void PopupRoomDetails::OnPrevious() {
    SetIndex(currentIndex - 1);
}

void PopupRoomDetails::OnNext() {
    SetIndex(ids.empty() ? 0 : (currentIndex + 1) % static_cast<int>(ids.size()));
}

} // namespace vetora
