/*
 * Runs the play session and its save document, and routes store events to their receivers.
 * `OnCreated` joins the events and `OnStarted` gives the singletons their slots, which must happen
 * before `StartPlaying(false)` loads their records. The document is one XML list of strings whose
 * position is the `GlobalID`, so reordering that enum would hand stored records to the wrong
 * singletons. `storedRecords` mirrors the list between saves. Purchases, unlocks and item queries
 * go through `Dispatch`, and rewards go to `UIRewards`.
 */
#include "core/session/Game.h"

#include "core/audio/SoundPlayer.h"
#include "core/news/News.h"
#include "core/news/RateMyApp.h"
#include "core/patients/AnimalFactory.h"
#include "core/rewards/RewardInfo.h"
#include "core/session/SaveDocument.h"
#include "core/time/Timer.h"
#include "device/Preferences.h"
#include "engine/base/ClassName.h"
#include "engine/base/Log.h"
#include "engine/base/XmlRecord.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Object.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CameraTarget.h"
#include "platform/services/Date.h"
#include "platform/services/DeepLinkChecker.h"
#include "platform/services/Options.h"
#include "platform/tracking/TrackingController.h"
#include "progression/daily/DailyReward.h"
#include "progression/lexicon/Lexicon.h"
#include "progression/seasons/TimedIds.h"
#include "store/IngameStore.h"
#include "ui/ingame/IngameUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/rewards/UIRewards.h"
#include "ui/screens/UIManager.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <optional>

namespace vetora {

using Store::CurrencyType;
using Store::IngameStore;
using Store::PurchaseData;
namespace {

constexpr std::size_t slotCount = static_cast<std::size_t>(GlobalID::COUNT);

// `undef` comes out as "low", as does any value other than high and medium.
std::string QualityName(QualityLevel level) {
    return level == QualityLevel::high ? "high" : level == QualityLevel::medium ? "medium" : "low";
}

/// The element of slot `index`, or the empty record for one that the document lacks or marks nil.
std::string RecordOf(const std::vector<std::optional<std::string>>& records, std::size_t index) {
    return index < records.size() && records[index] ? *records[index] : std::string();
}

} // namespace

void Game::OnCreated() {
    editorMode = Application::IsDevelopment() && !preventEditorMode;
    instance = this;
    isPlaying = false;
    Options::Init();

    Options::onPlaySoundsChanged.Join(this, OnSoundOnOff);
    WheelOfFortune::OnShow.Join(this, &Game::OnShowWheel);
    // `CollectReward` is overloaded, so the lambda picks the version that takes the reward's name.
    WheelOfFortune::OnReward.Join(
        this, [](const std::string& reward, int count, Vec2 position) { CollectReward(reward, count, position); });
    WheelOfFortune::OnSound.Join(this, SoundPlayer::OnWheelSound);
    IngameStore::OnPurchase.Join(this, OnPurchase);
    IngameStore::OnCurrenciesUpdated.Join(this, OnCurrenciesUpdated);
    IngameStore::OnEventTracking.Join(this, OnEventTracking);
    // This is a plain callback and not a joined event, so `OnDestroyed` has to reset it by hand,
    // like `offerPhaseCallback`.
    IngameStore::itemDataCallback = GetItemData;
    DailyReward::OnPurchase.Join(this, OnPurchase);
    DailyReward::OnUnlock.Join(this, OnUnlock);
    Lexicon::OnUnlock.Join(this, OnUnlock);

    // Without a stored choice the quality becomes medium, and `SetQuality` stores that, so the
    // next start finds the key. It reads `editorMode` and `instance`, which must therefore be set
    // by now.
    if (quality == QualityLevel::undef) {
        const auto& preferences = device::Preferences::Get();
        SetQuality(preferences.HasKey(qualityKey) ? ParseQuality(preferences.GetString(qualityKey))
                                                  : QualityLevel::medium,
                   false);
    }
    if (!editorMode && qualityIndicator)
        qualityIndicator->GetObject().Destroy();
    OnGameEvent.Raise(Event::wokenUp);
}

void Game::OnStarted() {
    EventTracker::OnTrackingEvent(TrackingEvent::gamestart);
    if (ingameStoreObject)
        ingameStoreObject->SetActive(true);
    IngameStore::offerPhaseCallback = [](const std::string& id) {
        return TimedIds::instance ? TimedIds::instance->GetActivationPhaseName(id) : std::string();
    };
    if (crossPromoWrapper)
        crossPromoWrapper->Init(crossPromoObject.Get());
    CrossPromo::onButtonClick.Join(this, SoundPlayer::Click);
    if (wheelOfFortune)
        wheelOfFortune->Init(Options::playSounds);
    // The scene's singletons come before the screen groups, so in a contest for one slot the
    // scene's singleton keeps it.
    if (globalObject)
        InitGlobals(globalObject->GetAllBelow<IGlobal>());
    InitGlobals(UIManager::groups);
}

void Game::OnDestroyed() {
    // The scene ends with the program; a later program in the same process must find what a new process would.
    editorMode = false;
    quality = QualityLevel::undef;
    isPlaying = false;
    globals = {};
    lastSaveTime = {};
    storeConnectibles.clear();
    lastStoreConnectible = nullptr;
    storedRecords = {};
    Timer::SetTimeStopped(true);
    IngameStore::itemDataCallback = nullptr;
    IngameStore::offerPhaseCallback = nullptr;
}

// A singleton whose id is `undef` is initialised but gets no slot, so `Save` and `Load` pass it
// by. One that is refused is not initialised either.
void Game::InitGlobal(IGlobal& global) {
    if (global.id != GlobalID::undef && Slot(global.id)) {
        Log::Error("Game.InitGlobals(): {} already set!", NameOf(global.id));
        return;
    }
    global.Init();
    if (global.id != GlobalID::undef)
        Slot(global.id) = &global;
}

// A session takes two calls: the first, with false, loads and starts the clock, and the second,
// with true, counts the session and decides what to show the player.
void Game::StartPlaying(bool uiLoaded) {
    if (!uiLoaded) {
        TrackingController::Initialize();
        OnGameEvent.Raise(Event::gamestartPreLoad);
        Load();
        if (UIManager::instance)
            UIManager::instance->SetState(UIStateID::ingame, UIStateStyle::standard);
        if (CamControl::instance)
            CamControl::SetMode(CamMode::free, CameraTargetType::start);
        // Time runs only once the records are loaded, so that no singleton counts time on a state
        // that the load then replaces.
        Timer::SetTimeStopped(false);
        OnGameEvent.Raise(Event::gamestartPostLoad);
        EventTracker::OnEvent("Startplaying");
        return;
    }

    // A player already on the way back to the start screen is not counted as a session.
    if (UIManager::backToStart)
        return;
    auto& preferences = device::Preferences::Get();
    // `oldCount` excludes this session, so it is 0 in the first one and the report below first
    // becomes possible in the second.
    const int oldCount = preferences.GetInt(sessionCountKey, 0);
    preferences.SetInt(sessionCountKey, oldCount + 1);

    News* news = instance ? instance->GetObject().Get<News>() : nullptr;
    if (!news) {
        Log::Error("Game.Startplaying: News-component not found!");
        return;
    }
    // An open store or a news item ends the call here, so no rating request or report comes on top
    // of it, and `gamestartUiLoaded` is not raised.
    if (UIManager::IsStoreOpened() || news->Show())
        return;
    if (auto* rateMyApp = instance->GetObject().Get<RateMyApp>()) {
        // The report is shown only if `Check` returned false.
        if (!rateMyApp->Check() && oldCount > 0 && UIManager::instance)
            UIManager::instance->ShowReport("overview");
    } else {
        Log::Info("Game.Startplaying: RateMyApp-component not found!");
    }
    OnGameEvent.Raise(Event::gamestartUiLoaded);
}

// The order matters. Rewards still under way are collected first so that the save contains them.
// `Save` needs `isPlaying` to be true still, and it must come before `ResetScene`, which empties
// the singletons.
void Game::StopPlaying(bool /*showInterstitial*/) {
    if (DeepLinkChecker::instance)
        DeepLinkChecker::instance->Reset();
    OnGameEvent.Raise(Event::stopGame);
    UIRewards::CollectAll();
    Save(true);
    ResetScene();
    Timer::SetTimeStopped(true);
    isPlaying = false;
    EventTracker::OnEvent("Stopplaying");
}

// An empty record is also what `Load` passes to make a singleton start new.
void Game::ResetScene() {
    if (Room::selected)
        Room::selected->OnLeave();
    for (const Ref<IGlobal>& global : globals)
        if (global)
            global->SetSaveData("", 0);
}

void Game::Save(bool forceWrite) {
    if (!instance || !isPlaying)
        return;
    // There is one element for each slot, also where no singleton is registered, so that positions
    // keep matching `GlobalID`. Such a slot is written as an empty record.
    std::vector<std::string> records(slotCount);
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        IGlobal* global = globals[slot].Get();
        if (!global)
            continue;
        // Cleared beforehand so that only this call counts. A record is held to be unwritable if
        // `GetSaveData` throws or if the flag is set by the time it returns.
        global->recordUnwritable = false;
        try {
            records[slot] = global->GetSaveData();
        } catch (const std::exception& exception) {
            Log::Error("{}.GetSaveData(): exception: {}", ClassName(typeid(*global)), exception.what());
            global->recordUnwritable = true;
        }
        // A record that cannot be written must not wipe the good one that is stored.
        if (std::exchange(global->recordUnwritable, false))
            records[slot] = storedRecords[slot];
    }

    const SaveDocument document(editorMode && instance->saveToFile);
    try {
        document.WriteText(ToXml(records));
        // The mirror changes only after `WriteText` has returned. If writing throws, it still
        // holds the earlier records as the fallback for the next save.
        std::ranges::copy(records, storedRecords.begin());
    } catch (const std::exception& exception) {
        Log::Error("Game.Save(): exception: {}", exception.what());
    }
    LogExceptions("Game.Save()", [&] { document.WriteVersion(savedataVersion); });
    if (forceWrite)
        device::Preferences::Get().Save();
    lastSaveTime = Date::Now();
}

void Game::Load() {
    const SaveDocument document(editorMode && instance && instance->saveToFile);
    const int version = document.ReadVersion();
    const std::string text = document.ReadText();
    // Records of an earlier session must not serve as the fallback for this one.
    storedRecords = {};

    // With `savedataVersion` at 2, a document of version 1 is not parsed and the singletons start
    // new, as they do for an empty text. Version 2 or higher goes on to `LoadDocument`.
    if (version < savedataVersion || text.empty()) {
        for (const Ref<IGlobal>& global : globals)
            if (global)
                global->SetSaveData("", version);
        isPlaying = true;
        IngameStore::RePurchaseItems();
        return;
    }

    LoadDocument(text, version);
    // A second pass, so that each singleton is told only after all the slots have been given their
    // records.
    for (const Ref<IGlobal>& global : globals)
        if (global)
            global->SetSaveDataFinished();
    // This must precede the next two calls: `OnPurchase` stops early outside a session, so
    // purchases raised by `RePurchaseItems` would not reach their receivers, and `Save` would do
    // nothing.
    isPlaying = true;
    IngameStore::RePurchaseItems();
    Save(true);
}

void Game::LoadDocument(const std::string& text, int version) {
    bool damaged = false;
    // Declared outside the `try` so that the handler knows where loading stopped. If slot 4
    // throws, slots 0 to 3 keep what they loaded and the rest from 4 on start new. If the XML
    // itself cannot be parsed, `slot` is still 0 and all of them start new.
    std::size_t slot = 0;
    try {
        const auto records = FromXml<std::vector<std::optional<std::string>>>(text);
        for (; slot < slotCount; ++slot) {
            // Stored before the singleton sees it, so the raw record is still at hand if
            // `SetSaveData` throws.
            storedRecords[slot] = RecordOf(records, slot);
            if (IGlobal* global = globals[slot].Get()) {
                global->recordUnreadable = false;
                global->SetSaveData(storedRecords[slot], version);
                // The exchange stands first because `||` would skip it once `damaged` is true, and
                // the flag would stay set.
                damaged = std::exchange(global->recordUnreadable, false) || damaged;
            }
        }
    } catch (const std::exception& exception) {
        Log::Warning("Game.Load(): exception: {}", exception.what());
        damaged = true;
        // The slots that the failure left without a record start new rather than keep the last session's state.
        for (; slot < slotCount; ++slot)
            if (IGlobal* global = globals[slot].Get())
                LogExceptions("Game.Load()", [&] { global->SetSaveData("", version); });
    }
    // The save that ends the load replaces the document, so what could not be read is kept aside first.
    if (damaged)
        SaveDocument::KeepDamaged(text);
}

// Any unknown name reads as low, unlike a missing preference, for which `OnCreated` chooses
// medium.
QualityLevel Game::ParseQuality(const std::string& name) {
    return name == "high" ? QualityLevel::high : name == "medium" ? QualityLevel::medium : QualityLevel::low;
}

// Choosing the current quality again does nothing: no preference is written and no event is sent.
void Game::SetQuality(QualityLevel newQuality, bool manually) {
    if (newQuality == quality)
        return;
    quality = newQuality;
    const std::string name = QualityName(newQuality);
    device::Preferences::Get().SetString(qualityKey, name);
    // A name that `GraphicsQuality` lacks leaves the graphics as they are, though the preference
    // is already stored.
    if (const auto level = ParseEnum<GraphicsQuality>(name))
        Graphics::SetQuality(*level);
    if (!editorMode)
        EventTracker::OnEvent("SetQuality", "level", name, "manually", EventTracker::YesNo(manually));
    else if (instance && instance->qualityIndicator)
        instance->qualityIndicator->SetText("quality. " + name);
}

// In decoration mode only `deco` passes. Otherwise everything passes except a click on a room
// while one is selected.
bool Game::IsClickTargetAllowed(ClickTargetType type) {
    if (UIManager::currentState == UIStateID::decoMode && type != ClickTargetType::deco)
        return false;
    return type != ClickTargetType::room || !Room::selected;
}

// Null while no room is selected.
AnimalData* Game::currentAnimal() {
    return Room::selected ? Room::selected->animal : nullptr;
}

// The system may end a paused app without another call, so this may be the last chance to save.
// Resuming needs nothing.
void Game::OnAppPause(bool paused) {
    if (!paused || !isPlaying)
        return;
    UIRewards::CollectAll();
    Save(true);
}

void Game::OnAppQuit() {
    EventTracker::OnTrackingEvent(TrackingEvent::gameover);
    if (isPlaying)
        StopPlaying(false);
}

// Stops at the first receiver for which `handles` returns true and remembers it for the next call.
// A handler that returns false must not add or remove receivers, because the loop is still walking
// the vector.
template <class Handles>
bool Game::Dispatch(Handles handles) {
    if (lastStoreConnectible && handles(*lastStoreConnectible))
        return true;
    for (IStoreConnectible* connectible : storeConnectibles)
        if (connectible != lastStoreConnectible && handles(*connectible)) {
            lastStoreConnectible = connectible;
            return true;
        }
    return false;
}

// The pointer is not owned, so a receiver has to be removed before it is destroyed.
void Game::AddStoreConnectible(IStoreConnectible* connectible) {
    storeConnectibles.push_back(connectible);
}

void Game::RemoveStoreConnectible(IStoreConnectible* connectible) {
    std::erase(storeConnectibles, connectible);
    // Otherwise the next `Dispatch` would call the removed receiver first.
    if (lastStoreConnectible == connectible)
        lastStoreConnectible = nullptr;
}

bool Game::GetItemData(const std::string& id, int& current, int& max) {
    current = -1;
    max = -1;
    if (Dispatch([&](IStoreConnectible& receiver) { return receiver.GetItemData(id, current, max); }))
        return true;
    // A receiver that declined may have written to them, so both are set back to -1 for "no data".
    current = -1;
    max = -1;
    return false;
}

// Tracking comes before the check of `isPlaying`, so a purchase outside a session is still tracked
// but not handed on. The receivers get the reverse of `purchase()` as their last argument, and
// only real purchases are tracked or heard.
void Game::OnPurchase(const PurchaseData& data) {
    if (data.purchase()) {
        EventTracker::OnEvent("buy_" + data.id(), "currency",
                              data.currencyType() == CurrencyType::money ? "money" : "ingame", "phase", data.phase());
        if (data.id() == AnimalFactory::lastUnpurchasedStoreId)
            EventTracker::OnEvent("purchased_last_preview_animal", "id", data.id());
    }
    if (!isPlaying)
        return;
    if (Options::playSounds && data.purchase())
        SoundPlayer::Play(SoundType::buy);
    Dispatch(
        [&](IStoreConnectible& receiver) { return receiver.OnPurchase(data.id(), data.amount(), !data.purchase()); });
    if (!data.currency().empty())
        Save(true);
}

// Saves even if no receiver took the unlock.
void Game::OnUnlock(const std::string& id) {
    Dispatch([&](IStoreConnectible& receiver) { return receiver.OnUnlock(id) > UnlockType::none; });
    Save(true);
}

// Asks in order of registration and leaves the receiver remembered by `Dispatch` alone. The result
// is empty if none has an icon.
Asset<Sprite> Game::GetItemIcon(const std::string& id) {
    for (IStoreConnectible* connectible : storeConnectibles)
        if (Asset<Sprite> icon = connectible->GetPurchaseIcon(id))
            return icon;
    return {};
}

void Game::OnStoreClose() {
    for (IStoreConnectible* connectible : storeConnectibles)
        connectible->OnStoreClose();
    IngameUI::OnStoreClose();
}

void Game::OnCurrenciesUpdated(int /*coins*/, int /*diamonds*/, bool save) {
    if (save)
        Save((Date::Now() - lastSaveTime).TotalSeconds() > 1);
}

void Game::CollectReward(const RewardInfo& reward, int repetition, Vec2 position) {
    const int amount = reward.GetIntValue(repetition);
    switch (reward.type) {
    case RewardType::xp: UIRewards::Add(FlyingObjectType::xp, amount, position); break;
    case RewardType::coins: UIRewards::Add(FlyingObjectType::coin, amount, position); break;
    case RewardType::diamonds: UIRewards::Add(FlyingObjectType::diamond, amount, position); break;
    // The reward's own sprite goes before the icon that a receiver offers. A decoration has only
    // its own sprite.
    case RewardType::storeItem:
        UIRewards::Add(FlyingObjectType::item, reward.stringValue,
                       reward.spriteValue ? reward.spriteValue : GetItemIcon(reward.stringValue), amount, position);
        break;
    case RewardType::decoItem:
        UIRewards::Add(FlyingObjectType::decoItem, reward.stringValue, reward.spriteValue, amount, position);
        break;
    // These two put nothing into `UIRewards`.
    case RewardType::undef:
    case RewardType::unlock: break;
    }
}

// Any name other than the three below is taken as the id of a store item, so an item must not be
// called "coins", "diamonds" or "xp".
void Game::CollectReward(const std::string& reward, int count, Vec2 position) {
    if (reward.empty())
        return;
    if (reward == "coins")
        UIRewards::Add(FlyingObjectType::coin, count, position);
    else if (reward == "diamonds")
        UIRewards::Add(FlyingObjectType::diamond, count, position);
    else if (reward == "xp")
        UIRewards::Add(FlyingObjectType::xp, count, position);
    else
        UIRewards::Add(FlyingObjectType::item, reward, GetItemIcon(reward), count, position);
}

// Carries later changes to the wheel, which got the initial setting from `Init` in `OnStarted`.
void Game::OnSoundOnOff(bool sound) {
    WheelOfFortune::SetSound(sound);
}

void Game::OnShowWheel(bool show) {
    PopupManager::SetBlocker(wheelOfFortune ? &wheelOfFortune->GetObject() : nullptr, show);
}

void Game::OnEventTracking(const std::string& event, const EventTracker::Parameters& dict) {
    EventTracker::OnEvent(event, dict);
}

void Game::OnProductRestored(const std::string& productId) {
    Log::Info("inapp was restored: {} (no tracking is done for this)", productId);
}

} // namespace vetora
