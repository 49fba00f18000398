#pragma once

#include "world/rooms/Room.h"

namespace vetora {

/// A patient's inpatient box, with its flap to the run outside.
class AnimalBox : public Room {
public:
    /// Also the way out through the flap, unless the player looks into the box.
    AnimalTarget* GetRandomTarget(Vec3 pos) override;
    /// The outside spot, moved to a new point of the run; none without one.
    AnimalTarget* GetOutsideTarget(Vec3 posOld);
};

} // namespace vetora
