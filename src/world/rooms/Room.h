#pragma once

#include "engine/scene/Component.h"
#include "world/rooms/RoomType.h"

namespace vetora {

class AnimalData;

/// A room of the clinic.
class Room : public Component {
public:
    /// The room the player is in; none in the clinic overview.
    static inline Ref<Room> selected;

    RoomType roomType = RoomType::undef;

    /// The patient in the room, or none.
    AnimalData* animal = nullptr;

    virtual void OnLeave() {}
};

} // namespace vetora
