/*
 * Registers the camera components with the registry, each under its class name. The definition of
 * `CameraTarget` arrives through `CamControl.h`, so that include serves two of the entries.
 */
#include "platform/camera/CameraComponents.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CamInterface.h"
#include "platform/camera/CamOrbit.h"
#include "platform/camera/CamOrbitInfo.h"

namespace vetora {

void RegisterCameraComponents(ComponentRegistry& registry) {
    registry.Add<CamControl>("CamControl");
    registry.Add<CamInterface>("CamInterface");
    registry.Add<CamOrbit>("CamOrbit");
    registry.Add<CamOrbitInfo>("CamOrbitInfo");
    registry.Add<CameraTarget>("CameraTarget");
}

} // namespace vetora
