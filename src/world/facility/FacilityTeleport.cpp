/*
 * Moves the view, and a patient if one is given, from one slot to another behind the overlay.
 * Every `TeleportTo` ends in the first one, which stores the move and starts the overlay switch.
 * `OnTeleport` then carries it out in two calls: the first places the patient and switches both
 * sides, the second clears the stored move and reports its end.
 */
#include "core/patients/AnimalData.h"
#include "minigames/MinigameManager.h"
#include "ui/ingame/IngameUI.h"
#include "ui/screens/OverlaySwitcher.h"
#include "world/facility/Facility.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/Room.h"

namespace vetora {

bool Facility::TeleportTo(DecoContainer* start, DecoContainer* target, AnimalData* animal, TeleportCallback callback) {
    teleportStart = start;
    teleportTarget = target;
    teleportAnimal = animal;
    if (instance)
        instance->teleportCallback = std::move(callback);
    // The lambda looks up `instance` when it is called, since the facility may be gone by the time
    // the overlay answers.
    OverlaySwitcher::Switch(OverlayType::standard, [](bool done) {
        if (instance)
            instance->OnTeleport(done);
    });
    return true;
}

bool Facility::TeleportTo(DecoContainer* target, AnimalData* animal, TeleportCallback callback) {
    return TeleportTo(Room::selected.Get(), target, animal, std::move(callback));
}

bool Facility::TeleportTo(Room* room, AnimalData* animal) {
    return TeleportTo(static_cast<DecoContainer*>(room), animal, nullptr);
}

bool Facility::TeleportTo(RoomType type, AnimalData* animal) {
    return TeleportTo(type, animal, nullptr);
}

bool Facility::TeleportTo(RoomType type, AnimalData* animal, TeleportCallback callback) {
    // If no room is found the error is logged and the move still runs, with a null target that
    // leads out of all rooms.
    Room* target = FindFirstRoomOfType(type, AnimalClass::all, RoomSearchParameter::undef, true);
    return TeleportTo(static_cast<DecoContainer*>(target), animal, std::move(callback));
}

bool Facility::TeleportTo(RoomType type) {
    // The selected patient is put in a box before the view leaves, and the move itself then
    // carries nobody.
    if (AnimalData* patient = Room::selectedAnimal()) {
        if (patient->box) {
            patient->box->SetAnimal(patient, false);
        } else if (Room* box =
                       FindFirstRoomOfType(RoomType::box, patient->family(), RoomSearchParameter::onlyEmpty, true)) {
            box->SetAnimal(patient, true);
        }
        // Without a free box the patient stays where it is.
    }
    return TeleportTo(type, nullptr);
}

void Facility::OnTeleport(bool done) {
    DecoContainer* start = teleportStart.Get();
    DecoContainer* target = teleportTarget.Get();
    // Entering the room the view is already in: the target's side alone.
    if (start == target)
        start = nullptr;
    if (!done) {
        MinigameManager::OnTeleportFromMinigame();
        if (target) {
            // Without a patient of its own the move sets the target's present one again, so that
            // it is placed for the arriving view.
            if (AnimalData* animal = teleportAnimal.Get())
                target->SetAnimal(animal, false);
            else if (target->animal)
                target->SetAnimal(target->animal, false);
            target->OnTeleport(true, false);
        } else {
            IngameUI::HideDecoButton(false);
            IngameUI::HideOptionsButton(false);
        }
        if (start)
            start->OnTeleport(false, false);
        // The callback stays stored here, because the second call still needs it.
        if (teleportCallback)
            teleportCallback(false);
        return;
    }
    // What is called here may start the next teleport, so this one is cleared first.
    TeleportCallback callback = std::move(teleportCallback);
    // A moved-from `std::function` has no guaranteed content, so it is emptied explicitly.
    teleportCallback = nullptr;
    teleportStart = nullptr;
    teleportTarget = nullptr;
    teleportAnimal = nullptr;
    if (target)
        target->OnTeleport(true, true);
    if (start)
        start->OnTeleport(false, true);
    if (callback)
        callback(true);
}

} // namespace vetora
