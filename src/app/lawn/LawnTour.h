#pragma once

#include "platform/camera/CamMode.h"
#include "platform/camera/CamOrbitInfo.h"

namespace vetora {

/// Gives the lawn's camera to the player, and on request flies it once around a marker.
class LawnTour final : public Component {
public:
    Ref<CamOrbitInfo> center;
    /// Switched on during the flight, to keep fingers off the scene and the buttons.
    Ref<Object> shield;
    float seconds = 6;
    /// The orbit's angles at the start, horizontal and vertical.
    Vec2 startAngles{-90, 20};

    void Circle();
    void Roam();

    VETORA_FIELDS(Component, center, shield, seconds, startAngles)

    void OnStarted() override { Roam(); }
    void OnLateFrame() override;

    /// None while the camera is not circling.
    std::optional<float> flown;
    CamMode modeBefore = CamMode::free;
};

} // namespace vetora
