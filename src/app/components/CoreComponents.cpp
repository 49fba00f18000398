#include "app/Components.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/PlaySoundOnAwake.h"
#include "core/audio/SoundPlayer.h"
#include "core/balancing/Balancing.h"
#include "core/rewards/RewardData.h"
#include "core/time/Timer.h"
#include "core/session/Game.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<Balancing>("Balancing");
    registry.Add<Game>("Game");
    registry.Add<MusicPlayer>("MusicPlayer");
    registry.Add<PlaySoundOnAwake>("PlaySoundOnAwake");
    registry.Add<RewardData>("RewardData");
    registry.Add<SoundPlayer>("SoundPlayer");
    registry.Add<Timer>("Timer");
}

} // namespace vetora
