/*
 * Registers the audio source component, its `Play` action and the sound asset kind with the given
 * registry.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource");
    registry.AddAction("Play", &AudioSource::Play);
    registry.AddAssetKind<Sound>();
}

} // namespace vetora
