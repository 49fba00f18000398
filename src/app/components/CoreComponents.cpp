#include "app/Components.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/PlaySoundOnAwake.h"
#include "core/audio/SoundPlayer.h"
#include "core/session/Game.h"
#include "core/startup/QualitySetter.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<Game>("Game");
    registry.Add<MusicPlayer>("MusicPlayer");
    registry.Add<PlaySoundOnAwake>("PlaySoundOnAwake");
    registry.Add<QualitySetter>("QualitySetter");
    registry.AddAction("OnPopup", &QualitySetter::OnPopup);
    registry.Add<SoundPlayer>("SoundPlayer");
}

} // namespace vetora
