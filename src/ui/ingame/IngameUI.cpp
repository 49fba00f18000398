/*
 * Runs the in-game screen: it feeds the counters from the store and the player data, sends button
 * ids and event buttons on to other screens, and follows the selected room. Init() copies the
 * present values and joins the change events, so the counters are right before the first change
 * arrives. Static calls reach the screen's own parts through `instance`, which is set on creation
 * and cleared on destruction. The room buttons follow in OnFrame(), and the landing points of
 * flying rewards at the end of the frame.
 */
#include "ui/ingame/IngameUI.h"

#include "core/audio/SoundPlayer.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "core/player/PlayerData.h"
#include "core/session/Game.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "minigames/MinigameManager.h"
#include "platform/analytics/EventTracker.h"
#include "progression/events/EventButtons.h"
#include "progression/quests/QuestSystem.h"
#include "progression/wheel/WheelOfFortune.h"
#include "store/IngameStore.h"
#include "ui/screens/UIManager.h"
#include "world/deco/DecoMode.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

namespace vetora {
namespace {

using Store::IngameStore;

void SetShown(const Ref<Object>& object, bool show) {
    if (object)
        object->SetActive(show);
}

// Callers pass the present value as the fallback, so a missing rectangle leaves its landing point
// unchanged.
Vec2 PlaceOf(const Ref<Object>& target, Vec2 fallback) {
    return target ? Vec2(target->Position()) : fallback;
}

/// The screen's own layout shrinks to "min" in the states that need the room.
bool IsMinimised(UIStateID state) {
    using enum UIStateID;
    return state == roomDeco || state == minigame || state == decoMode || state == discharge;
}

} // namespace

void IngameUI::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
    // Stays hidden until Show() first switches it on.
    SetShown(display, false);
    PlaceDisplay();
    SetShown(btnDecoRoom, false);
}

void IngameUI::OnDestroyed() {
    // Another screen may have taken over `instance` by now, and its registration must survive this
    // one's end.
    if (instance == this)
        instance = nullptr;
}

void IngameUI::Init() {
    if (notifierQuests) {
        // Set by hand first, because the event tells only of later changes.
        notifierQuests->SetValue(QuestSystem::numCompleted);
        QuestSystem::OnNumCompletedChanged.Join(notifierQuests.Get(), &Notifier::SetValue);
    }
    OnCurrenciesUpdated(IngameStore::coins, IngameStore::diamonds, false);
    IngameStore::OnCurrenciesUpdated.Join(this, &IngameUI::OnCurrenciesUpdated);
    OnXpUpdated(PlayerData::playerLevel, PlayerData::playerXP(), PlayerData::playerProgress);
    PlayerData::onXPUpdated.Join(this, &IngameUI::OnXpUpdated);
    OnTutorialProgress({});
    UIGroup::Init();
    PlaceDisplay();
}

void IngameUI::Reset() {
    OnTutorialProgress({});
    OnCurrenciesUpdated(IngameStore::coins, IngameStore::diamonds, false);
    if (eventButtons)
        eventButtons->Reset();
    UIGroup::Reset();
}

void IngameUI::OnButton(const std::string& id) {
    if (!instance)
        return;
    UIGroup::OnButton(id);
    if (id.empty()) {
        Log::Error("IngameUI - OnButton: empty id");
        return;
    }
    UIManager* manager = UIManager::instance.Get();
    // Handled ahead of the check below, so the way back also works during a minigame and on the
    // way into deco mode.
    if (id == "home") {
        if (manager)
            manager->OnBack();
        return;
    }
    if (MinigameManager::IsMinigameActive() || UIManager::nextState == UIStateID::decoMode || !manager)
        return;
    if (id == "deco") {
        // The roomDeco state needs a selected room. Without one, deco mode is entered with no
        // selection.
        if (!Room::selected)
            DecoMode::Select(nullptr, UIStateStyle::instant);
        else
            manager->SetState(UIStateID::roomDeco, UIStateStyle::standard);
    } else if (id == "store") {
        OnShowStore();
    } else if (id == "helper") {
        manager->ShowReport("helper");
    } else if (id == "quests") {
        manager->SetState(UIStateID::quests, UIStateStyle::additive);
    } else if (id == "report") {
        manager->ShowReport("overview");
        EventTracker::OnEvent("OnReportButton");
    } else if (id == "options") {
        manager->ShowPopup(PopupType::options, std::string(), OnPopupButtonDelegate());
    }
}

void IngameUI::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    // Hiding changes none of these parts and is left to the base class.
    if (show) {
        OnCurrenciesUpdated(IngameStore::coins, IngameStore::diamonds, false);
        SetAnimatorBool("min", IsMinimised(newState));
        SetShown(btnStore, true);
        SetShown(display, true);
        PlaceDisplay();
    }
    UIGroup::Show(show, newState, lastState, instant);
}

void IngameUI::OnAnimEvent(UIAnimEventType type) {
    // Play starts when the animation reports the screen visible, which can be later than the call
    // to Show().
    if (type == UIAnimEventType::visible)
        Game::StartPlaying(true);
    UIGroup::OnAnimEvent(type);
}

/// The screen's bar, or else any bar in the world.
EventButtons* IngameUI::Bar() {
    if (instance && instance->eventButtons)
        return instance->eventButtons.Get();
    return World::Get().FindFirst<EventButtons>();
}

void IngameUI::ShowEventButton(EventButtonType type, int count, bool overrideCount, bool playSoundIfAlreadyVisible) {
    // Without a bar on the screen or in the world, the request is dropped.
    if (EventButtons* bar = Bar())
        bar->AddButton(type, count, overrideCount, playSoundIfAlreadyVisible);
}

void IngameUI::HideEventButton(EventButtonType type) {
    if (EventButtons* bar = Bar())
        bar->RemoveButton(type);
}

// Lasts until the selected room next changes, when UpdateRoomButtons() sets the button again. The
// same holds for the options button.
void IngameUI::HideDecoButton(bool hide) {
    if (instance)
        SetShown(instance->btnDeco, !hide);
}

void IngameUI::HideOptionsButton(bool hide) {
    if (instance)
        SetShown(instance->btnOptions, !hide);
}

bool IngameUI::OnEventButton(EventButtonType type) {
    // Listeners also hear of types that the switch below leaves to its default. That is how a
    // treatmentReady tap reaches AvailableTreatmentCollector.
    actionOnEventButton.Raise(type);
    if (MinigameManager::IsMinigameActive() && UIManager::nextState == UIStateID::decoMode)
        return false;
    SoundPlayer::Play(SoundType::button);
    UIManager* manager = UIManager::instance.Get();
    switch (type) {
    case EventButtonType::dailyBonus:
        if (manager)
            manager->SetState(UIStateID::dailyReward, UIStateStyle::standard);
        return true;
    case EventButtonType::helper:
        if (manager)
            manager->ShowReport("helper");
        return true;
    case EventButtonType::newAnimal:
    case EventButtonType::newAnimalUnpurchased:
        Inventory::Cleanup();
        // While a discharge is in progress the teleport gets a callback, so that OnToReception()
        // can bring the room screen back if reception is not reached. In other cases nothing has
        // to be restored.
        if (const AnimalData* animal = Room::selectedAnimal(); animal && animal->dischargeInProgress && instance) {
            const Ref<IngameUI> self = instance;
            Facility::TeleportTo(RoomType::reception, nullptr, [self](bool reached) {
                if (self)
                    self->OnToReception(reached);
            });
        } else {
            Facility::TeleportTo(RoomType::reception);
        }
        return true;
    case EventButtonType::newPostcard:
        if (manager)
            manager->SetState(UIStateID::postcards, UIStateStyle::standard);
        return true;
    // The wheel and the report return false, so their buttons stay in the bar for another tap.
    case EventButtonType::wheelOfFortune: WheelOfFortune::Show(); return false;
    case EventButtonType::report:
        if (manager)
            manager->ShowReport("overview");
        return false;
    default: return false;
    }
}

void IngameUI::OnToReception(bool targetReached) {
    if (!targetReached && Room::selectedAnimal() && UIManager::instance)
        UIManager::instance->SetState(UIStateID::room, UIStateStyle::instant);
}

bool IngameUI::OnBack() {
    // Refuses the key while the screen is inactive or a transition runs, so a second change of
    // state cannot start on top of the first.
    if (!instance || !instance->uiActive() || UIManager::IsTransitionActive())
        return false;
    if (Room::selected)
        Room::selected->OnBack();
    else
        UIManager::GoBackToStart();
    return true;
}

void IngameUI::OnShowStore() {
    if (UIManager::instance)
        UIManager::instance->ShowStore("main", std::string(), std::string(), UIStateStyle::instant);
}

void IngameUI::OnTutorialProgress(const std::string& /*text*/) {
    if (instance)
        SetShown(instance->btnStore, true);
}

void IngameUI::OnCurrenciesUpdated(int coins, int diamonds, bool /*save*/) {
    if (valueCoins)
        valueCoins->SetValue(coins);
    if (valueDiamonds)
        valueDiamonds->SetValue(diamonds);
}

void IngameUI::OnXpUpdated(int level, int /*xp*/, float progress) {
    // Levels count from 0 and are shown from 1, so level 4 reads "5". Widening before the addition
    // keeps the largest int from overflowing.
    if (txtLevel)
        txtLevel->SetText(std::to_string(static_cast<long long>(level) + 1));
    // Maps progress from 0 to 1 onto the visible share of the bar: with limits of 0.1 and 0.9, a
    // progress of 0.25 fills 0.1 + 0.8 * 0.25 = 0.3.
    if (imgXpfill)
        imgXpfill->SetFillAmount(xpFillAmountMin + (xpFillAmountMax - xpFillAmountMin) * progress);
}

void IngameUI::OnFrame() {
    if (uiActive())
        PlaceDisplay();
    // `roomSeen` forces the first pass. `decoRoom` starts empty, so with no room selected the
    // comparison alone would find no change and leave the buttons unset.
    if (!roomSeen || Room::selected.Get() != decoRoom.Get()) {
        roomSeen = true;
        decoRoom = Room::selected;
        UpdateRoomButtons();
    }
    Poll();
}

void IngameUI::OnEndOfFrame() {
    // The landing points are static, so only the registered screen may write them.
    if (instance != this)
        return;
    targetXp = PlaceOf(rectTargetXp, targetXp);
    targetCoins = PlaceOf(rectTargetCoins, targetCoins);
    targetDiamonds = PlaceOf(rectTargetDiamonds, targetDiamonds);
}

void IngameUI::PlaceDisplay() {
    if (display && anchorDisplay)
        display->SetLocalPosition(anchorDisplay->LocalPosition());
}

void IngameUI::UpdateRoomButtons() {
    const Room* room = decoRoom.Get();
    // In a room only its own deco button can show, and only if the room is decoratable. With no
    // room selected, the general deco and options buttons show instead.
    SetShown(btnDecoRoom, room && room->decoratable);
    SetShown(btnDeco, !room);
    SetShown(btnOptions, !room);
}

} // namespace vetora
