#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// The backdrop and the sun of a scene. Distant things fade into the horizon's colour, so that the ground has no edge.
class Sky final : public Component {
public:
    /// The one enabled last, or else a sunny day.
    static const Sky& Current();

    Color zenith{0.47F, 0.76F, 0.97F};
    Color horizon{0.84F, 0.94F, 0.97F};
    /// The distances from the camera at which the haze begins, and at which it hides all.
    Vec2 haze{40, 120};
    /// Towards the sun.
    Vec3 sun{0.45F, 0.8F, 0.5F};
    /// The farthest from the camera that cast shadows reach.
    float shadowRange = 45;

    VETORA_FIELDS(Component, zenith, horizon, haze, sun, shadowRange)
    void CheckContent() const override;
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace vetora
