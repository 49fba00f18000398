/*
 * Declares the call that adds the camera components to a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterCameraComponents(ComponentRegistry& registry);

} // namespace vetora
