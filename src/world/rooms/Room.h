#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "world/rooms/AnimalTargetType.h"
#include "world/rooms/RoomEquipmentType.h"
#include "world/rooms/RoomType.h"

namespace vetora {

class AnimalData;
class AnimalTarget;

/// A room of the clinic. Until its furniture exists, its walking targets are the `AnimalTarget`s below it.
class Room : public Component {
public:
    /// The room the player is in; none in the clinic overview.
    static inline Ref<Room> selected;

    RoomType roomType = RoomType::undef;

    VETORA_FIELDS(Component, roomType)

public:
    /// The patient in the room, or none.
    AnimalData* animal = nullptr;

    virtual void OnLeave() {}
    /// None without such a target.
    virtual AnimalTarget* GetTarget(AnimalTargetType type);
    /// One of the spots where a patient rests, eats, drinks or sleeps; none without any.
    virtual AnimalTarget* GetRandomTarget(Vec3 pos);
    bool IsEquipmentFilled(RoomEquipmentType type) const;
};

} // namespace vetora
