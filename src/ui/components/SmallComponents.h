#pragma once

namespace vetora {

class ComponentRegistry;

/// The small parts that screens, scenes and animations place on their own.
void RegisterSmallScreenComponents(ComponentRegistry& registry);

} // namespace vetora
