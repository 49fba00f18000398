/*
 * Adds the tracking manager itself and leaves the other platform types to one function for each of
 * their folders, so a new camera or input component belongs there and not here.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/camera/CameraComponents.h"
#include "platform/input/InputComponents.h"
#include "platform/loca/LocaComponents.h"
#include "platform/services/ServiceComponents.h"
#include "platform/toolkit/ToolkitComponents.h"
#include "platform/tracking/BalsorTrackingManager.h"

namespace vetora {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    // The string leaves out both namespaces.
    registry.Add<BalsorGames::Tracking::BalsorTrackingManager>("BalsorTrackingManager");
    RegisterLocaComponents(registry);
    RegisterCameraComponents(registry);
    RegisterInputComponents(registry);
    RegisterToolkitComponents(registry);
    RegisterServiceComponents(registry);
}

} // namespace vetora
