/*
 * Holds the current and the wanted state of the interface and shows or hides groups until the two
 * agree. SetState starts a switch; either it applies the new state itself, or the last old group
 * to finish hiding does so through OnGroupHidden and CheckStatesSwitch. While the two states
 * differ, a transition counts as active, which holds up the back key, deep links and additive
 * requests. The states, the table and the groups are static, so they are set up when a manager is
 * created and cleared when it goes.
 */
#include "ui/screens/UIManager.h"

#include "core/chart/Clipboard.h"
#include "core/session/Game.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "platform/camera/CamControl.h"
#include "platform/services/DeepLinkChecker.h"
#include "progression/wheel/WheelOfFortune.h"
#include "store/ads/AdManager.h"
#include "store/crosspromo/CrossPromo.h"
#include "store/ui/IngameStoreUI.h"
#include "ui/ingame/IngameUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/report/Report.h"
#include "ui/screens/OverlaySwitcher.h"
#include "ui/screens/Switchable.h"
#include "ui/screens/UIGroup.h"
#include "world/deco/DecoMode.h"
#include "world/deco/DecoRoom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vetora {

namespace {

void ShowStoreView(const std::string& view, const std::string& itemId, const std::string& category) {
    if (IngameStoreUI::instance)
        IngameStoreUI::instance->ShowView(view, itemId, category);
}

} // namespace

// Null for a state without a row, so callers have to test the result.
const UIStateData* UIManager::Row(UIStateID state) {
    const auto index = IndexOf(state);
    return index < table.size() && table.at(index) ? &*table.at(index) : nullptr;
}

void UIManager::CheckContent() const {
    std::vector<UIStateID> seen;
    for (const UIStateData& row : states) {
        if (std::ranges::find(seen, row.id) != seen.end())
            throw std::runtime_error("the state " + NameOf(row.id) + " has two rows");
        seen.push_back(row.id);
    }
    if (std::ranges::find(seen, UIStateID::start) == seen.end())
        throw std::runtime_error("there is no row for the start menu");
}

void UIManager::OnCreated() {
    instance = this;
    currentGamestate = currentState = nextState = prevState = UIStateID::undef;
    timerPerformanceChange = -1;
    frameRateStd = Application::TargetFrameRate();

    table = {};
    for (const UIStateData& row : states) {
        auto& slot = table.at(IndexOf(row.id));
        // The first row of a state wins; a second one is logged and dropped.
        if (slot)
            Log::Error("UIManager.Awake - UIStateID already set: {}", NameOf(row.id));
        else
            slot = row;
    }

    groups.clear();
    for (UIGroup* group : GetObject().GetAllBelow<UIGroup>(Search::all)) {
        groups.emplace_back(group);
        group->GetObject().SetActive(true);
    }
    if (levelUp)
        levelUp->SetActive(true);
}

void UIManager::OnStarted() {
    if (canvas) {
        if (auto* pointers = PointerSystem::Find()) {
            // The threshold is ten whole pixels per unit of the canvas's scale.
            const float scale = Screen::PixelsPerUnit();
            // A scale of 1.5 is rounded up to 2, which gives 20 / 1.5, about 13.3.
            pointers->SetDragThreshold(std::ceil(scale) * 10 / scale);
        }
        rectCanvas = canvas->GetObject().Get<Rect>();
    }
}

void UIManager::OnDestroyed() {
    // A newer manager may have taken over the static state by now, and it must not be cleared
    // under it.
    if (instance != this)
        return;
    instance = nullptr;
    // The screens go with it; a later program in the same process starts from none.
    currentGamestate = currentState = nextState = prevState = UIStateID::undef;
    backToStart = false;
    table = {};
    groups.clear();
}

// Take an old state with groups A and B and a new one with B and C. `standard` hides A, leaves B
// alone and shows C once A has reported its end; `crossfade` and `instant` hide A and show C
// within this call; `additive` shows B and C and leaves A as it is. Since currentState moves only
// when a switch completes, a later call that is not additive replaces a target that is still
// pending.
void UIManager::SetState(UIStateID state, UIStateStyle style) {
    if (state == UIStateID::ingame)
        backToStart = false;
    if (style == UIStateStyle::additive && nextState != currentState)
        return;
    // Set before any group is hidden, because a group that reports its end is judged by comparing
    // this with currentState.
    nextState = state;
    currentStateChangeStyle = style;
    const UIStateData* next = Row(state);
    if (!next)
        Log::Warning("UISystem: SetState - {} data not found!", NameOf(state));

    const bool instant = style == UIStateStyle::instant;
    const UIStateData* current = Row(currentState);
    bool hidSome = false;
    if (instant || (style != UIStateStyle::additive && current)) {
        if (current)
            for (const Ref<UIGroup>& group : current->visibleGroups)
                if (group && (!next || !next->Contains(*group))) {
                    group->Show(false, nextState, currentState, instant);
                    hidSome = true;
                }
        HideLeftOverScreens(current, next, instant);
        RestartPerformanceTimer();
    }
    // A standard switch waits only if a group of the current row was told to hide. With none, no
    // report could be counted on to complete it, so the new state is applied at once. Left-over
    // screens do not count and never delay the switch.
    if (style != UIStateStyle::standard || !current || !hidSome)
        ApplyNextState(instant);
}

void UIManager::HideLeftOverScreens(const UIStateData* current, const UIStateData* next, bool instant) {
    // A state that was opened over another one, such as the report over a room's screen, leaves that one's screens
    // showing; a change to a third state must not keep them, or they would take the back key and never let go.
    const auto isScreenOfAState = [](const UIGroup& group) {
        // Groups that appear in no row, as a popup or overlay may, are not the state machine's to
        // hide.
        return std::ranges::any_of(table, [&](const auto& row) { return row && row->Contains(group); });
    };
    for (const Ref<UIGroup>& group : groups)
        if (group && group->uiActive() && (!current || !current->Contains(*group)) &&
            (!next || !next->Contains(*group)) && isScreenOfAState(*group))
            group->Show(false, nextState, currentState, instant);
}

void UIManager::ApplyNextState(bool instant) {
    const UIStateData* next = Row(nextState);
    if (!next) {
        Log::Error("UIManager.ApplyNextState: next state is null");
        return;
    }
    if (debug)
        Log::Info("UIManager.ApplyNextState {}", NameOf(nextState));
    for (const Ref<UIGroup>& group : next->visibleGroups)
        if (group)
            group->Show(true, nextState, currentState, instant);
    RestartPerformanceTimer();
    // Applying the current state again shows its groups but keeps prevState; otherwise RevertState
    // would lead back to the same state.
    if (currentState != nextState) {
        prevState = currentState;
        currentState = nextState;
        // A state that is not a base state leaves this alone, so Switchable::OnClose can return to
        // the base state below it.
        if (next->isGamestate)
            currentGamestate = currentState;
    }
}

// Reports matter only while a switch is pending. After an instant or crossfade switch the states
// already agree, so the late reports of the old groups end here.
void UIManager::OnGroupHidden(const UIGroup& group, bool initialization) {
    if (nextState == currentState || initialization || !instance || instance->overlayGroup == &group)
        return;
    if (instance->debug)
        Log::Info("UIManager.OnGroupHidden: {}", NameOf(group.id));
    instance->CheckStatesSwitch();
}

// Runs for each group that reports its end during a switch. It returns false while an old group is
// still active, so the last of them to finish completes the switch.
bool UIManager::CheckStatesSwitch() {
    if (nextState == currentState)
        return true;
    const UIStateData* current = Row(currentState);
    const UIStateData* next = Row(nextState);
    if (current && next) {
        // A group that both states show was never told to hide; waiting for it would hold up the
        // switch for good.
        for (const Ref<UIGroup>& group : current->visibleGroups)
            if (group && !next->Contains(*group) && group->uiActive())
                return false;
        if (debug)
            Log::Info("UIManager.CheckStates: apply state {}", NameOf(nextState));
        for (const Ref<UIGroup>& group : next->visibleGroups)
            if (group)
                group->Show(true, nextState, currentState, false);
    }
    prevState = currentState;
    currentState = nextState;
    if (const UIStateData* row = Row(currentState); row && row->isGamestate)
        currentGamestate = currentState;
    return true;
}

// Gives hides and shows the full frame rate. Each call starts the two seconds anew, so quick
// changes in a row never drop to the lower rate in between.
void UIManager::RestartPerformanceTimer() {
    timerPerformanceChange = performanceChangeDelay;
    Application::SetTargetFrameRate(frameRateStd);
}

void UIManager::OnFrame() {
    // Not before the first frame: the groups' animators take their first step when they start, and leave their
    // initial state then, which clears "show".
    if (!firstFrameDone) {
        firstFrameDone = true;
        // Additive is accepted here because both states are still undef, and there is nothing to
        // hide.
        SetState(UIStateID::start, UIStateStyle::additive);
    }
    if (!FollowDeepLink())
        return;
    if (Input::WentDown(Key::back) && OnBack())
        return;
    if (timerPerformanceChange > 0) {
        timerPerformanceChange -= Time::Delta();
        if (timerPerformanceChange <= 0) {
            // The row is read when the delay ends, so the state current at that moment decides the
            // rate.
            const UIStateData* row = Row(currentState);
            Application::SetTargetFrameRate(row && row->reducePerformance ? reducedFrameRate : frameRateStd);
        }
    }
}

// The target stays stored until the store has been opened, so this is tried again on each frame.
// With the report open over a room, one frame closes the report, the next ones wait for the
// transition, and the store opens once the room is current. In states outside the cases, such as
// the start menu, the link waits and the frame goes on as usual.
bool UIManager::FollowDeepLink() {
    DeepLinkChecker* links = DeepLinkChecker::instance.Get();
    if (!links || links->currentLinkTarget.empty())
        return true;
    if (IsTransitionActive())
        return false;
    using enum UIStateID;
    switch (currentState) {
    case quests:
    case lexicon:
    case minigame:
    case clipboard:
    case dailyReward:
    case postcards:
    case lootBox:
    case helper:
    case decoMode:
    case discharge:
    case report:
    // If the step back was taken, the rest of the frame is skipped, so a back key pressed in the
    // same frame does not go back twice.
    case roomDeco: return !OnBack();
    case ingame:
    case store:
    case room: {
        // The link walks back one screen a frame until it reaches a state that can open the store.
        const std::string target = links->currentLinkTarget;
        WheelOfFortune::OnBack();
        PopupManager::OnBack();
        ShowStore("main", target, "", UIStateStyle::instant);
        links->Reset();
        return true;
    }
    default: return true;
    }
}

bool UIManager::IsTransitionActive() {
    return nextState != currentState || OverlaySwitcher::transitionActive();
}

// The handlers are asked in order and the first that returns true ends the chain, so their order
// is their priority: a popup closes before the store, and the store before a switchable screen. A
// running transition or video swallows the key. The program quits only from the start menu, when
// no handler wanted it.
bool UIManager::OnBack() {
    const bool consumed = IsTransitionActive() || (AdManager::Instance && AdManager::Instance->ShowingVideo()) ||
                          CrossPromo::OnBackButton() || PopupManager::OnBack() || IngameStoreUI::OnBack() ||
                          (currentState == UIStateID::decoMode && DecoMode::OnBack()) || MinigameUI::OnBack() ||
                          MinigameManager::OnBack() || Clipboard::OnBack() || Report::OnBack() ||
                          Switchable::OnBack() || WheelOfFortune::OnBack() || DecoRoom::OnBack() || IngameUI::OnBack();
    if (consumed)
        return true;
    if (currentState == UIStateID::start) {
        Application::Quit();
        return true;
    }
    return false;
}

void UIManager::ShowStore(const std::string& view, const std::string& itemId, const std::string& category,
                          UIStateStyle style) {
    // Compares nextState, so a switch to the store that is still pending counts as open: the view
    // changes, but no second switch starts and the event is not raised again.
    if (nextState == UIStateID::store) {
        ShowStoreView(view, itemId, category);
        return;
    }
    SetState(UIStateID::store, style);
    ShowStoreView(view, itemId, category);
    OnShowStore.Raise();
}

void UIManager::ShowStore(Store::CurrencyType currency) {
    if (nextState != UIStateID::store) {
        Log::Info("ShowStore: {}", NameOf(nextState));
        // Listeners run before the switch here, while the other overload raises the event after
        // it.
        OnShowStore.Raise();
        SetState(UIStateID::store, UIStateStyle::instant);
    }
    if (IngameStoreUI::instance)
        IngameStoreUI::instance->ShowCurrency(currency);
}

bool UIManager::IsStoreOpened() {
    // uiShow() is the request, so this turns false as soon as the store is told to hide, though it
    // may still be fading.
    return IngameStoreUI::instance && IngameStoreUI::instance->uiShow();
}

void UIManager::ShowReport(const std::string& tab) {
    if (Report::instance)
        Report::instance->nextTabToShow = tab;
    // Additive keeps the screen below visible; the request is dropped while another switch is
    // pending.
    SetState(UIStateID::report, UIStateStyle::additive);
}

void UIManager::ShowPopup(PopupType type, const std::string& text, OnPopupButtonDelegate callback) {
    ShowPopup(type, std::vector{text}, {}, std::move(callback));
}

void UIManager::ShowPopup(PopupType type, const std::string& text, const Asset<Sprite>& sprite,
                          OnPopupButtonDelegate callback) {
    ShowPopup(type, std::vector{text}, std::vector{sprite}, std::move(callback));
}

void UIManager::ShowPopup(PopupType type, std::vector<std::string> texts, std::vector<Asset<Sprite>> sprites,
                          OnPopupButtonDelegate callback) {
    // Without a popup group the callback is discarded and never called.
    if (popupGroup)
        popupGroup->Show(type, std::move(texts), std::move(sprites), PopupSwitchMode::std_, std::move(callback));
}

// Goes back a single step, not through a history: after a switch from A to B it returns to A,
// prevState becomes B, and a second call leads to B again.
void UIManager::RevertState(bool setCamFree) {
    SetState(prevState, UIStateStyle::standard);
    if (setCamFree)
        CamControl::SetFreeMode(false);
}

void UIManager::GoBackToStart() {
    backToStart = true;
    OverlaySwitcher::Switch(OverlayType::standard, OnOverlayToStartmenu);
}

// Called with false, it stops the game and resets the groups and states; called with true, it
// opens the start menu. The reset leaves no current row to hide, unless undef has one, so that
// switch is applied without waiting.
void UIManager::OnOverlayToStartmenu(bool targetReached) {
    if (targetReached) {
        if (instance)
            instance->SetState(UIStateID::start, UIStateStyle::standard);
        return;
    }
    Game::StopPlaying(true);
    Reset();
    if (CamControl::instance)
        CamControl::SetMode(CamMode::fix, CameraTargetType::menu, 0);
    // No switch is pending behind the overlay: a group that reports its reset as hidden, such as the popups, must not
    // complete the old one and leave the way back waiting for a group that has already gone.
    currentState = UIStateID::undef;
    nextState = UIStateID::undef;
    currentGamestate = UIStateID::undef;
}

void UIManager::Reset() {
    // The overlay is left out because it covers the screen while the rest is reset.
    for (const Ref<UIGroup>& group : groups)
        if (group && (!instance || instance->overlayGroup != group)) {
            group->Reset();
            group->ResetAnimator();
        }
}

void UIManager::OverlaySwitch(OverlayType type, std::function<void(bool)> callback) {
    OverlaySwitcher::Switch(type, std::move(callback));
}

void UIManager::SetDragItemData(const Asset<Sprite>& image) {
    if (instance && instance->dragItemImage)
        instance->dragItemImage->SetSprite(image);
}

void UIManager::ShowDragItem(bool show, Vec3 position) {
    if (!instance || !instance->dragItem)
        return;
    instance->dragItem->SetActive(show);
    instance->dragItem->SetPosition(position);
}

Vec2 UIManager::GetUIPosition(Vec3 worldPos) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return {};
    // Screen units are the canvas's own, so the scale is 1 and only the shift to the middle remains.
    const Vec3 onScreen = camera->WorldToScreen(worldPos);
    const Vec2 size = Screen::Size();
    // On a screen of 1000 by 600, the point (750, 300) becomes (250, 0), and the middle becomes
    // (0, 0), which is also the result without a main camera.
    return {onScreen.x - size.x * 0.5F, onScreen.y - size.y * 0.5F};
}

} // namespace vetora
