#pragma once

#include "core/session/GlobalID.h"
#include "core/session/IGlobal.h"
#include "core/session/IStoreConnectible.h"
#include "core/session/QualityLevel.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/ui/Text.h"
#include "platform/analytics/EventTracker.h"
#include "platform/input/ClickTargetType.h"
#include "progression/wheel/WheelOfFortune.h"
#include "store/crosspromo/CrossPromo.h"
#include "store/crosspromo/CrossPromoWrapper.h"

#include <array>
#include <string>
#include <vector>

namespace vetora {

class AnimalData;
namespace Store {
class PurchaseData;
}
struct RewardInfo;

/// The one controller of the main scene. It registers the saved singletons and keeps their save document, starts and
/// stops a play session, and hands purchases, unlocks and rewards on to whoever owns them. Its state is static, so
/// that the rest of the game reaches it without a reference; one session runs at a time.
class Game final : public Component {
public:
    VETORA_NESTED_ENUM(Event, wokenUp, gamestartPreLoad, gamestartPostLoad, gamestartUiLoaded, stopGame);

    static constexpr int savedataVersion = 2;
    static constexpr int layerMaskAnimal = 1 << 9;
    static constexpr const char* qualityKey = "quality";
    static constexpr const char* sessionCountKey = "session_count";

    static inline Ref<Game> instance;
    /// A development run, unless the scene prevents it; other parts offer conveniences then.
    static inline bool editorMode = false;
    static inline QualityLevel quality = QualityLevel::undef;
    /// From the end of `Load` until the session stops; nothing is saved outside it.
    static inline bool isPlaying = false;
    /// Indexed by `GlobalID`; the scene owns the singletons.
    static inline std::array<Ref<IGlobal>, static_cast<std::size_t>(GlobalID::COUNT)> globals;
    static inline DateTime lastSaveTime;
    static inline vetora::Event<Event> OnGameEvent;

    /// The scene object below which the saved singletons other than the screen groups live.
    Ref<Object> globalObject;
    /// Switched on when the scene starts, so that the store starts only then.
    Ref<Object> ingameStoreObject;
    Ref<CrossPromo> crossPromoObject;
    Ref<CrossPromoWrapper> crossPromoWrapper;
    Ref<WheelOfFortune> wheelOfFortune;
    /// Shows the quality in a development run; removed in any other.
    Ref<Text> qualityIndicator;
    bool preventEditorMode = false;
    /// In a development run, keeps the document in files of the data folder.
    bool saveToFile = false;

    VETORA_FIELDS(Component, globalObject, ingameStoreObject, crossPromoObject, crossPromoWrapper, wheelOfFortune,
                  qualityIndicator, preventEditorMode, saveToFile)

public:
    /// Without `uiLoaded` the session begins and the save is loaded; with it, the in-game screen has come up.
    static void StartPlaying(bool uiLoaded);
    static void StopPlaying(bool showInterstitial);
    /// Leaves the selected room and brings every singleton to its new-game state.
    static void ResetScene();

    /// `forceWrite` also flushes the preferences to storage at once.
    static void Save(bool forceWrite);
    static void Load();
    /// Initialises each singleton and gives it its slot; a second one for a slot is refused.
    template <class Globals>
    static void InitGlobals(const Globals& array);

    static void SetQuality(QualityLevel newQuality, bool manually);
    static QualityLevel ParseQuality(const std::string& name);
    static bool IsClickTargetAllowed(ClickTargetType type);
    /// The patient of the selected room.
    static AnimalData* currentAnimal();

    static void AddStoreConnectible(IStoreConnectible* connectible);
    static void RemoveStoreConnectible(IStoreConnectible* connectible);
    static Asset<Sprite> GetItemIcon(const std::string& id);
    static void OnUnlock(const std::string& id);
    static void CollectReward(const RewardInfo& reward, int repetition, Vec2 position);
    static void CollectReward(const std::string& reward, int count, Vec2 position);

    static void OnPurchase(const Store::PurchaseData& data);
    static void OnCurrenciesUpdated(int coins, int diamonds, bool save);
    static void OnEventTracking(const std::string& event, const EventTracker::Parameters& dict);
    static bool GetItemData(const std::string& id, int& current, int& max);
    static void OnStoreClose();
    static void OnSoundOnOff(bool sound);
    void OnShowWheel(bool show);
    static void OnProductRestored(const std::string& productId);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    static void InitGlobal(IGlobal& global);
    static Ref<IGlobal>& Slot(GlobalID id) { return globals.at(static_cast<std::size_t>(id)); }
    /// Asks the receiver that answered last first, then the others in the order in which they came.
    template <class Handles>
    static bool Dispatch(Handles handles);
    static void LoadDocument(const std::string& text, int version);

    static inline std::vector<IStoreConnectible*> storeConnectibles;
    static inline IStoreConnectible* lastStoreConnectible = nullptr;
    /// The records of the document as it is stored, for a slot whose record fails to be written.
    static inline std::array<std::string, static_cast<std::size_t>(GlobalID::COUNT)> storedRecords;
};

template <class Globals>
void Game::InitGlobals(const Globals& array) {
    for (const auto& global : array)
        if (global)
            InitGlobal(*global);
}

} // namespace vetora
