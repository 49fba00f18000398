/*
 * Each frame compares the selected patient's comfort, care and food with the levels stored on an
 * earlier frame, and flies a plus or minus icon from the action bar for a difference. The stored
 * id tells whether those levels belong to the same patient.
 */
#include "ui/actionbar/AnimalStatusChecker.h"

#include "core/patients/AnimalData.h"
#include "ui/actionbar/ActionButtons.h"
#include "ui/rewards/UIRewards.h"
#include "world/rooms/Room.h"

namespace vetora {

namespace {

void Fly(FlyingObjectType type) {
    UIRewards::AddStatus(type, ActionButtons::statusIconsOrigin());
}

} // namespace

void AnimalStatusChecker::OnFrame() {
    const AnimalData* patient = Room::selectedAnimal();
    if (!patient || patient->id() < 0)
        return;
    const int newComfort = patient->statusComfort();
    const int newCare = patient->statusCare();
    const int newFood = patient->statusFood();
    // A new patient sets the levels to compare with, and earns no icons for them.
    if (patient->id() == animal) {
        // Comfort flies an icon only when it rises.
        if (newComfort > comfort)
            Fly(FlyingObjectType::comfortPlus);
        if (newFood != food)
            Fly(newFood > food ? FlyingObjectType::foodQualityPlus : FlyingObjectType::foodQualityMinus);
        if (newCare != care)
            Fly(newCare > care ? FlyingObjectType::carePlus : FlyingObjectType::careMinus);
    }
    // Stored after the comparisons, so that one change flies one icon: food going from 2 to 3 is
    // compared as 3 with 3 on the next frame.
    animal = patient->id();
    comfort = newComfort;
    care = newCare;
    food = newFood;
}

} // namespace vetora
