#pragma once

#include "engine/scene/Component.h"

namespace vetora {

class AnimalData;

/// A room of the clinic.
class Room : public Component {
public:
    /// The room the player is in; none in the clinic overview.
    static inline Ref<Room> selected;

    /// The patient in the room, or none.
    AnimalData* animal = nullptr;
    /// Whether the player may decorate it.
    bool decoratable = false;

    virtual void OnLeave() {}
    /// Whether its patient is on the way home.
    virtual bool IsDischargeInProgress() const { return false; }
};

} // namespace vetora
