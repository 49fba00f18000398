#pragma once

#include "engine/scene/Component.h"
#include "minigames/disinfection/DisinfectionPoint.h"

#include <vector>

namespace vetora {

/// The spots of a disinfection for one kind of patient, and the plane on which the swab follows the finger.
class DisinfectionSet final : public Component {
public:
    Ref<Object> plane;
    std::vector<Ref<DisinfectionPoint>> points;

    VETORA_FIELDS(Component, plane, points)
};

} // namespace vetora
