#pragma once

#include "core/movement/MoveData.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace vetora {

VETORA_ENUM(AnimalTargetType, undef, std, outside, sleep, food, drink, idle, flap_inside, flap_outside, ultrasonic,
            cardiogram, weigh, spirometry);

/// A point that patients walk to.
class AnimalTarget final : public Component {
public:
    std::string editorID;
    AnimalTargetType type = AnimalTargetType::undef;
    /// How far before the marker a patient stops; 0 is on it.
    float offset = 0;
    /// The patient keeps its own facing.
    bool ignoreOrientation = true;

    float rotation() const;
    bool freeOrientation() const { return !ignoreOrientation; }

    MoveData GetMoveData(Vec3 startPos) const;
    float GetDistance(Vec3 startPos) const;

    VETORA_FIELDS(Component, editorID, type, offset, ignoreOrientation)

    Vec3 StopPoint(Vec3 startPos) const;
};

} // namespace vetora
