/*
 * Runs a queue of window requests through one animated panel. Show appends a request, Apply fills
 * the window for the head, and OnButton answers the head's callback, closes its window and removes
 * it. What follows is driven by the animator: its events come back through OnAnimEvent, which
 * applies the next head or marks the panel as free. popupActive stays true from Apply until the
 * panel has gone, so requests made meanwhile only queue up. Blockers hold back the next request
 * after a close, until the last of them leaves.
 */
#include "ui/popups/PopupManager.h"

#include "core/audio/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "ui/popups/Popup.h"
#include "ui/screens/UIManager.h"

#include <algorithm>

namespace vetora {

void PopupManager::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
    UIManager::OnShowStore.Join(this, &PopupManager::OnStoreOpened);
}

void PopupManager::OnDestroyed() {
    // Another manager may have taken over the instance by now, and its entry must survive this
    // one's end.
    if (instance == this)
        instance = nullptr;
}

void PopupManager::Init() {
    // Cleared first so that a repeated Init does not list the windows twice.
    popups.clear();
    for (Popup* popup : GetObject().GetAllBelow<Popup>(Search::all))
        popups.emplace_back(popup);
    if (windowsParent)
        windowsParent->SetActive(true);
    Reset();
    UIGroup::Init();
}

void PopupManager::Reset() {
    for (const Ref<Popup>& popup : popups)
        if (popup)
            popup->GetObject().SetActive(false);
    UIGroup::Reset();
}

void PopupManager::Show(PopupType type, std::vector<std::string> texts, std::vector<Asset<Sprite>> sprites,
                        PopupSwitchMode switchMode, OnPopupButtonDelegate callback) {
    popupsToShow.emplace_back(type, std::move(texts), std::move(sprites), std::move(callback));
    // With a window up, the request only waits: OnButton or the hidden event brings it on later.
    // Applying it now would overwrite the window the player is looking at.
    if (!popupActive) {
        Apply();
        SetAnimatorBool("show", true);
    }
    if (animator)
        animator->SetInt("switch_mode", static_cast<int>(switchMode));
    UIGroup::Show(true, UIStateID::undef, UIStateID::undef, false);
}

void PopupManager::Apply() {
    if (popupsToShow.empty())
        return;
    // Init and OnShow below may queue further requests, because a push at the back of a std::deque
    // leaves references to its elements valid. They must not remove the head, which is still
    // written to at the end.
    PopupCall& head = popupsToShow.front();
    Popup* window = FindPopup(head.type);
    if (!window) {
        Log::Error("popup type {} not found!", NameOf(head.type));
        return;
    }
    popupActive = true;
    // The others go first: switching one off must not end what the new one has begun.
    for (const Ref<Popup>& popup : popups)
        if (popup && popup->type != head.type)
            popup->GetObject().SetActive(false);
    window->GetObject().SetActive(true);
    window->Init(head.texts, head.sprites);
    window->OnShow();
    head.instance = window;
}

// When several windows carry the same type, the first one in the list is used.
Popup* PopupManager::FindPopup(PopupType popupType) const {
    for (const Ref<Popup>& popup : popups)
        if (popup && popup->type == popupType)
            return popup.Get();
    Log::Info("Popup (FindPopup) - popup not found: {}", NameOf(popupType));
    return nullptr;
}

void PopupManager::OnButton(const std::string& id) {
    UIGroup::OnButton(id);
    if (popupsToShow.empty()) {
        Log::Error("PopupManager.OnButton: no popup in list!");
        return;
    }
    // Ids other than the four answers never reach the callback, but they still close the window,
    // with its normal animation.
    ClosePopupRetval result = ClosePopupRetval::std_;
    static constexpr std::pair<std::string_view, PopupRetval> answers[] = {{"close", PopupRetval::undef},
                                                                           {"yes", PopupRetval::yes},
                                                                           {"no", PopupRetval::no},
                                                                           {"later", PopupRetval::later}};
    // The callback may queue more, so the head is taken by value.
    const OnPopupButtonDelegate callback = popupsToShow.front().callback;
    if (callback)
        for (const auto& [name, answer] : answers)
            if (id == name)
                result = callback(answer);
    if (Popup* window = popupsToShow.front().instance.Get())
        window->OnClose();
    popupsToShow.pop_front();

    // The next window is not filled here but on the `switched` event, so the old one stays visible
    // for the first half of the switch. If a blocker is set, the panel hides and the request stays
    // queued for SetBlocker.
    if (!popupsToShow.empty() && blocker.empty())
        SetAnimatorBool("switch", true);
    else if (result == ClosePopupRetval::instant) {
        // The trigger skips the animation; without "show" cleared the panel would come straight back.
        SetAnimatorBool("hide_instant", true);
        SetAnimatorBool("show", false);
    } else
        SetAnimatorBool("show", false);
    SoundPlayer::Play(SoundType::button);
}

void PopupManager::OnAnimEvent(UIAnimEventType type) {
    using enum UIAnimEventType;
    switch (type) {
    case leftHide:
    case hidden:
        // The queue is checked again because a request may have arrived while the panel was
        // hiding; popupActive was still true then, so Show left it waiting.
        if (!popupsToShow.empty() && blocker.empty()) {
            Apply();
            SetAnimatorBool("show", true);
        } else {
            popupActive = false;
            UIGroup::OnAnimEvent(type);
        }
        break;
    case switched:
        Apply();
        if (animator)
            animator->SetInt("switch_mode", 0);
        break;
    case reinitialization:
        SetAnimatorBool("show", false);
        popupActive = false;
        UIGroup::OnAnimEvent(type);
        break;
    default: break;
    }
}

void PopupManager::ShowHead() {
    Apply();
    SetAnimatorBool("show", true);
    if (animator)
        animator->SetInt("switch_mode", 0);
    UIGroup::Show(true, UIStateID::undef, UIStateID::undef, false);
}

// Calls must be paired: an object that set its blocker twice has to release it twice, as each
// release removes one entry. Releasing one that was never set removes nothing. Once the list is
// empty, a request held back is shown, provided the panel is free.
void PopupManager::SetBlocker(const void* obj, bool set) {
    if (!instance)
        return;
    auto& blockers = instance->blocker;
    if (set) {
        blockers.push_back(obj);
        return;
    }
    if (const auto found = std::ranges::find(blockers, obj); found != blockers.end())
        blockers.erase(found);
    if (!instance->popupActive && !instance->popupsToShow.empty() && blockers.empty())
        instance->ShowHead();
}

// True means that a request was waiting or on screen and the back press was used to close it,
// which its callback sees as PopupRetval::undef.
bool PopupManager::OnBack() {
    if (!instance || instance->popupsToShow.empty())
        return false;
    instance->OnButton("close");
    return true;
}

void PopupManager::OnStoreOpened() {
    if (!popupActive || popupsToShow.empty())
        return;
    // A request whose window was never found has none to tell.
    if (Popup* window = popupsToShow.front().instance.Get())
        window->OnStoreOpened();
}

void PopupManager::SetButtonActive(Button* btn, bool active) const {
    if (btn)
        btn->GetObject().SetActive(active);
}

} // namespace vetora
