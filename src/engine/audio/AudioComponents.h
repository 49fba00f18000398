/*
 * Declares the function that adds the audio types to a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

} // namespace vetora
