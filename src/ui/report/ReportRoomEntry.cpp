/*
 * Fills one room's entry in the rooms tab from the live room and hands a click on it to the tab.
 * ReportRooms calls Init at each refresh, so the level objects and the label follow the room's
 * current level.
 */
#include "ui/report/ReportRoomEntry.h"

#include "engine/base/Log.h"
#include "platform/loca/LocaManager.h"
#include "ui/report/ReportRooms.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

namespace vetora {

void ReportRoomEntry::Init() {
    // If no room has this id, the level objects and the label keep what they showed.
    room = Facility::GetRoom(roomId);
    if (!room) {
        Log::Error("ReportRoomEntry.Init: room {} not found", roomId);
        return;
    }
    const int level = room->level();
    // An object listed under two levels ends up shown when either is the room's.
    for (const LevelIndicators& indicators : levelIndicators)
        indicators.DeactivateLevelObjects(level);
    for (const LevelIndicators& indicators : levelIndicators)
        indicators.ActivateLevelObjects(level);
    if (label)
        label->SetText(room->locaID.empty() ? std::string() : LocaManager::GetString(room->locaID));
}

void ReportRoomEntry::OnButton() {
    if (ReportRooms::instance)
        ReportRooms::instance->OnEntry(room.Get(), isTreatmentRoom);
}

} // namespace vetora
