#pragma once

#include "core/movement/AnimalState.h"
#include "core/patients/AnimalCertificate.h"
#include "engine/scene/Component.h"
#include "world/rooms/AnimalBox.h"

namespace vetora {

/// A patient. Until its record exists, it is the room it stands in and the box it owns.
class AnimalData : public Component {
public:
    int id = 0;
    AnimalCertificate certificate = AnimalCertificate::undef;
    /// The species is bought, or the patient was admitted anyway.
    bool purchased = true;
    Ref<Room> currentRoom;
    Ref<AnimalBox> box;

    /// Told of every animation event.
    void OnAnimation(AnimalState /*type*/, bool /*finished*/) {}
};

} // namespace vetora
