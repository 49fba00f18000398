/*
 * Adds the component types, asset kinds and actions of the core folder to the registry. Content
 * refers to a component or an action by the string given here, not by its C++ name. The compiler
 * does not compare the two, so a mistyped string still builds.
 */
#include "app/Components.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/PlaySoundOnAwake.h"
#include "core/audio/SoundPlayer.h"
#include "core/balancing/Balancing.h"
#include "core/body/AnimalObject.h"
#include "core/body/AnimalObjects.h"
#include "core/body/ExaminationAreas.h"
#include "core/chart/AnimalStatusList.h"
#include "core/chart/Clipboard.h"
#include "core/chart/ClipboardCollectObject.h"
#include "core/chart/ClipboardStamp.h"
#include "core/chart/ClipboardTherapyStep.h"
#include "core/chart/VideoButton.h"
#include "core/diseases/DiseaseMaterialManager.h"
#include "core/diseases/Diseases.h"
#include "core/helpers/Helpers.h"
#include "core/items/Inventory.h"
#include "core/movement/AnimalAnimEvent.h"
#include "core/movement/AnimalMover.h"
#include "core/movement/AnimalSoundPlayer.h"
#include "core/news/News.h"
#include "core/news/Notifications.h"
#include "core/news/RateMyApp.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalExtension.h"
#include "core/patients/AnimalFactory.h"
#include "core/player/PlayerData.h"
#include "core/rewards/RewardData.h"
#include "core/session/Game.h"
#include "core/startup/QualitySetter.h"
#include "core/time/Timer.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<AnimalMover>("AnimalMover");
    registry.Add<AnimalObject>("AnimalObject");
    registry.Add<AnimalObjects>("AnimalObjects");
    // The one type in this function that goes through AddBehaviour instead of Add.
    registry.AddBehaviour<AnimalAnimEvent>("AnimalAnimEvent");
    registry.Add<AnimalSoundPlayer>("AnimalSoundPlayer");
    registry.Add<Balancing>("Balancing");
    registry.Add<ExaminationAreas>("ExaminationAreas");
    // DeclareComponentOrder repeats this string and "Game", and puts "Game" first although the
    // lines here run the other way. A change to either string has to be made in both places.
    registry.Add<Diseases>("Diseases");
    // Asset kinds are added by type alone, without a string.
    registry.AddAssetKind<Therapy>();
    registry.AddAssetKind<DiseaseInfo>();
    registry.Add<DiseaseMaterialManager>("DiseaseMaterialManager");
    registry.Add<Inventory>("Inventory");
    registry.Add<Game>("Game");
    registry.Add<MusicPlayer>("MusicPlayer");
    registry.Add<PlaySoundOnAwake>("PlaySoundOnAwake");
    registry.Add<RewardData>("RewardData");
    registry.Add<QualitySetter>("QualitySetter");
    // The member pointer carries the class, so the string need not mention QualitySetter. Taking
    // it needs the full class definition and not just a declaration.
    registry.AddAction("OnPopup", &QualitySetter::OnPopup);
    registry.Add<SoundPlayer>("SoundPlayer");
    registry.Add<Timer>("Timer");
    registry.Add<News>("News");
    registry.Add<Notifications>("Notifications");
    registry.Add<PlayerData>("PlayerData");
    registry.Add<RateMyApp>("RateMyApp");
    registry.Add<AnimalFactory>("AnimalFactory");
    registry.Add<AnimalData>("AnimalData");
    registry.Add<AnimalExtension>("AnimalExtension");
    registry.Add<Helpers>("Helpers");
    registry.Add<Clipboard>("Clipboard");
    // Switchable, Report and DecoRoom add an "OnClose" as well. The name alone does not tell which
    // method is meant; the class in the member pointer does.
    registry.AddAction("OnClose", &Clipboard::OnClose);
    registry.AddAction("ShowHint", &Clipboard::ShowHint);
    registry.AddAction("CloseHint", &Clipboard::CloseHint);
    registry.Add<ClipboardCollectObject>("ClipboardCollectObject");
    registry.Add<ClipboardTherapyStep>("ClipboardTherapyStep");
    // String and method differ here: "OnStep" leads to OnPressed, as "OnVideoFace" below leads to
    // OnFace.
    registry.AddAction("OnStep", &ClipboardTherapyStep::OnPressed);
    registry.Add<ClipboardStamp>("ClipboardStamp");
    registry.Add<AnimalStatusList>("AnimalStatusList");
    registry.Add<VideoButton>("VideoButton");
    registry.AddAction("OnVideoFace", &VideoButton::OnFace);
}

} // namespace vetora
