#include "app/Components.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/PlaySoundOnAwake.h"
#include "core/audio/SoundPlayer.h"
#include "core/balancing/Balancing.h"
#include "core/diseases/DiseaseMaterialManager.h"
#include "core/diseases/Diseases.h"
#include "core/items/Inventory.h"
#include "core/news/News.h"
#include "core/news/Notifications.h"
#include "core/news/RateMyApp.h"
#include "core/player/PlayerData.h"
#include "core/rewards/RewardData.h"
#include "core/session/Game.h"
#include "core/startup/QualitySetter.h"
#include "core/time/Timer.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<Balancing>("Balancing");
    registry.Add<Diseases>("Diseases");
    registry.AddAssetKind<Therapy>();
    registry.AddAssetKind<DiseaseInfo>();
    registry.Add<DiseaseMaterialManager>("DiseaseMaterialManager");
    registry.Add<Inventory>("Inventory");
    registry.Add<Game>("Game");
    registry.Add<MusicPlayer>("MusicPlayer");
    registry.Add<PlaySoundOnAwake>("PlaySoundOnAwake");
    registry.Add<RewardData>("RewardData");
    registry.Add<QualitySetter>("QualitySetter");
    registry.AddAction("OnPopup", &QualitySetter::OnPopup);
    registry.Add<SoundPlayer>("SoundPlayer");
    registry.Add<Timer>("Timer");
    registry.Add<News>("News");
    registry.Add<Notifications>("Notifications");
    registry.Add<PlayerData>("PlayerData");
    registry.Add<RateMyApp>("RateMyApp");
}

} // namespace vetora
