/*
 * Declares the call that enters the text and font components in a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterLocaComponents(ComponentRegistry& registry);

} // namespace vetora
