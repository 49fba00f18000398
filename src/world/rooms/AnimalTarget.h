#pragma once

#include "core/movement/MoveData.h"
#include "engine/scene/Component.h"
#include "world/rooms/AnimalTargetType.h"

namespace vetora {

/// A spot that a patient walks to: where it stops, and which way it then faces.
class AnimalTarget final : public Component {
public:
    AnimalTargetType type = AnimalTargetType::undef;
    /// How far before the marker the patient stops, on its way from where it starts.
    float offset = 0;
    /// The patient keeps its own facing.
    bool ignoreOrientation = true;

    VETORA_FIELDS(Component, type, offset, ignoreOrientation)

public:
    MoveData GetMoveData(Vec3 startPos) const;
};

} // namespace vetora
