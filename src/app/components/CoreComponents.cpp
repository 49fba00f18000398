#include "app/Components.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/PlaySoundOnAwake.h"
#include "core/audio/SoundPlayer.h"
#include "core/news/News.h"
#include "core/news/Notifications.h"
#include "core/news/RateMyApp.h"
#include "core/player/PlayerData.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<MusicPlayer>("MusicPlayer");
    registry.Add<PlaySoundOnAwake>("PlaySoundOnAwake");
    registry.Add<SoundPlayer>("SoundPlayer");
    registry.Add<News>("News");
    registry.Add<Notifications>("Notifications");
    registry.Add<PlayerData>("PlayerData");
    registry.Add<RateMyApp>("RateMyApp");
}

} // namespace vetora
