#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// Throws a round spot of coloured light along its object's +z, onto every lit surface in its way.
/// Only the one enabled last shines.
class LightSpot final : public Component {
public:
    static const LightSpot* Current();

    /// Alpha is the strength.
    Color color;
    float radius = 0.2F;
    float range = 3;

    VETORA_FIELDS(Component, color, radius, range)
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace vetora
