/*
 * Shows a room's name and description and, for a box, slides the map under the frame. SetRoom
 * fills the texts and places the map at once; after that OnFrame repeats only the placement on a
 * countdown, so a change in position or frame size is picked up.
 */
#include "world/deco/DecoRoomPanelMap.h"

#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Helper.h"
#include "world/rooms/Room.h"

namespace vetora {

namespace {

constexpr float refreshSeconds = 0.1F;

std::string TextOf(const std::string& id) {
    return id.empty() ? std::string() : LocaManager::GetString(id);
}

} // namespace

void DecoRoomPanelMap::SetRoom(Room* newRoom, DecoRoomDetails* newParent) {
    room = newRoom;
    parent = newParent;
    if (!newRoom)
        return;
    Tools::Helper::TrySetText(txtHeader, TextOf(newRoom->locaID));
    Tools::Helper::TrySetText(txtDescription, TextOf(newRoom->descriptionLocaID));
    counter = 0;
    Refresh();
}

void DecoRoomPanelMap::OnFrame() {
    if (!room)
        return;
    counter -= Time::Delta();
    if (counter > 0)
        return;
    counter = refreshSeconds;
    Refresh();
}

void DecoRoomPanelMap::Refresh() {
    if (!room || !rectFrame)
        return;
    const bool isBox = room->roomType == RoomType::box;
    rectFrame->SetActive(isBox);
    if (!isBox || !rectMap)
        return;
    auto* map = rectMap->Get<Rect>();
    auto* frame = rectFrame->Get<Rect>();
    if (!map || !frame)
        return;
    const Vec2 frameSize = frame->Size();
    const Vector2i place = room->positionOnMap();
    // With a frame of 200 by 100 and a place of (300, 80) the offset is (100 - 300, 80 - 50) =
    // (-200, 30); y counts with the opposite sign to x.
    map->SetOffset(
        {frameSize.x * 0.5F - static_cast<float>(place.x), static_cast<float>(place.y) - frameSize.y * 0.5F});
}

} // namespace vetora
