/*
 * Builds the patient rows from a hidden template each time the tab shows, then refills them in
 * turn while it stays open. Show creates the rows and resets the timer and the cursor that OnFrame
 * walks with. The average condition and the headers are set in Show alone. A row's button comes
 * back through GotoToAnimal, and the teleport it starts reports to OnRoomReached.
 */
#include "ui/report/ReportAnimals.h"

#include "core/balancing/Balancing.h"
#include "core/patients/AnimalData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/toolkit/Helper.h"
#include "platform/toolkit/Instantiater.h"
#include "ui/report/Report.h"
#include "ui/screens/UIManager.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

#include <fmt/format.h>

namespace vetora {

void ReportAnimals::OnCreated() {
    ReportContent::OnCreated();
    Tools::Helper::TrySetActive(entryPrefab, false);
}

void ReportAnimals::Show(bool show) {
    ReportContent::Show(show);
    if (!show)
        return;
    // The rows of the last showing go first, or each showing would add another set.
    for (const Ref<ReportAnimalsEntry>& entry : entries)
        if (entry)
            entry->GetObject().Destroy();
    entries.clear();
    float sum = 0;
    int count = 0;
    for (AnimalData* animal : Facility::GetAllAnimals(true)) {
        if (entryPrefab) {
            auto* entry = Instantiater::Instantiate<ReportAnimalsEntry>(*entryPrefab, entryPrefab->Parent(), true,
                                                                        fmt::format("{:03}", entries.size()));
            if (entry) {
                entry->Init(this, animal);
                entries.emplace_back(entry);
            }
        }
        sum += animal->GetOverallCondition();
        ++count;
    }
    // The average is over patients, not rows, so a row that could not be made does not distort it.
    // Testing the count avoids a division by zero.
    if (overallStatus)
        overallStatus->SetValue(count > 0 ? Balancing::GetConditionStatusLevel(sum / static_cast<float>(count)) : 9999);
    Tools::Helper::TrySetActive(headerStd, count > 0);
    Tools::Helper::TrySetActive(headerNoAnimals, count == 0);
    updatePause = 1;
    // The new list may be shorter than the old one, so an old cursor could point past its end.
    updateIndex = 0;
}

void ReportAnimals::OnFrame() {
    if (updatePause > 0) {
        updatePause -= Time::Delta();
        return;
    }
    if (entries.empty()) {
        updatePause = 1;
        return;
    }
    // A patient that has gone home since the rows were made keeps its row as it was.
    if (const Ref<ReportAnimalsEntry>& entry = entries[static_cast<std::size_t>(updateIndex)]; entry && entry->animal)
        entry->Init(this, entry->animal.Get());
    // With three rows the cursor runs 0, 1, 2 and wraps before it is 3, which keeps the unchecked
    // index above in range.
    if (++updateIndex >= static_cast<int>(entries.size())) {
        updatePause = 1;
        updateIndex = 0;
    }
}

void ReportAnimals::GotoToAnimal(AnimalData* data) const {
    Room* room = data ? data->currentRoom.Get() : nullptr;
    if (!room || room->roomType != RoomType::box)
        return;
    if (room == Room::selected.Get()) {
        Report::Close();
        return;
    }
    Facility::TeleportTo(static_cast<DecoContainer*>(room), nullptr, &ReportAnimals::OnRoomReached);
}

void ReportAnimals::OnRoomReached(bool targetReached) {
    if (!targetReached && UIManager::instance)
        UIManager::instance->SetState(UIStateID::room, UIStateStyle::instant);
}

} // namespace vetora
