/*
 * Recounts the waiting patients on a timer and shows or hides the treatmentReady button to match.
 * A tap on that button arrives through the in-game screen's event and teleports to the first
 * patient who passes the same IsWaiting() test. The teleport's callback settles the room left
 * behind if the target was not reached.
 */
#include "ui/ingame/AvailableTreatmentCollector.h"

#include "core/patients/AnimalData.h"
#include "core/session/Game.h"
#include "engine/scene/Routine.h"
#include "ui/ingame/IngameUI.h"
#include "ui/screens/UIManager.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

namespace vetora {

void AvailableTreatmentCollector::OnCreated() {
    IngameUI::actionOnEventButton.Join(this, &AvailableTreatmentCollector::OnButton);
}

void AvailableTreatmentCollector::OnEnabled() {
    StartRoutine(CollectForever());
}

Routine AvailableTreatmentCollector::CollectForever() {
    while (true) {
        if (Game::isPlaying)
            Collect();
        // The pause stands outside the check, so the loop also yields while the game is not
        // playing.
        co_await Seconds{collectSeconds};
    }
}

bool AvailableTreatmentCollector::IsWaiting(const AnimalData& animal) {
    // A patient in the room that is already selected does not count, since the player is there.
    const Room* room = animal.currentRoom.Get();
    return room && room != Room::selected.Get() && room->roomType == RoomType::box &&
           IsRelevantState(room->GetIndicatorState());
}

void AvailableTreatmentCollector::Collect() {
    int count = 0;
    for (const AnimalData* animal : Facility::GetAllAnimals(false))
        if (animal && IsWaiting(*animal))
            ++count;
    if (count > 0)
        IngameUI::ShowEventButton(EventButtonType::treatmentReady, count, true, false);
    else
        IngameUI::HideEventButton(EventButtonType::treatmentReady);
}

void AvailableTreatmentCollector::OnButton(EventButtonType type) {
    if (type != EventButtonType::treatmentReady)
        return;
    // Tests the patients again because the shown count can be seconds old. If none waits any more,
    // the button is hidden instead.
    for (AnimalData* animal : Facility::GetAllAnimals(false))
        if (animal && IsWaiting(*animal)) {
            oldRoom = Room::selected;
            // The callback tests this reference because the component may be gone when the
            // teleport ends.
            const Ref<AvailableTreatmentCollector> self(this);
            Facility::TeleportTo(animal->currentRoom.Get(), nullptr, [self](bool targetReached) {
                if (self)
                    self->OnToTreatment(targetReached);
            });
            return;
        }
    IngameUI::HideEventButton(EventButtonType::treatmentReady);
}

void AvailableTreatmentCollector::OnToTreatment(bool targetReached) {
    // Nothing needs settling when the target was reached, or when no room was selected at the tap.
    if (targetReached || !oldRoom)
        return;
    if (Room::selectedAnimal() && UIManager::instance)
        UIManager::instance->SetState(UIStateID::room, UIStateStyle::instant);
    oldRoom->OnLeaveRoom(false);
    oldRoom = nullptr;
}

} // namespace vetora
