/*
 * Keeps two flags for a panel: what was last asked of it, and whether it still counts as on
 * screen. Show changes the request at once, but a hidden group stays active until its animation
 * reports the end or Poll finds the animator at rest. That end is passed to the UIManager, which
 * may be waiting for it.
 */
#include "ui/screens/UIGroup.h"

#include "core/audio/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "ui/screens/UIManager.h"

namespace vetora {

void UIGroup::OnCreated() {
    if (!animator)
        animator = GetObject().Get<Animator>();
}

void UIGroup::Init() {
    GetObject().SetActive(true);
    SetAnimatorBool("show", false);
    show = false;
    active = false;
}

void UIGroup::OnButton(const std::string& /*id*/) {
    SoundPlayer::Play(SoundType::button);
}

void UIGroup::ResetAnimator() {
    if (!animator)
        return;
    animator->Rebind();
    animator->SetBool("show", false);
}

void UIGroup::Show(bool newShow, UIStateID /*newState*/, UIStateID lastState, bool instant) {
    show = newShow;
    if (show && !active) {
        prevState = lastState;
        active = true;
    }
    if (!animator)
        return;
    if (!show && instant)
        animator->SetBool("hide_instant", true);
    animator->SetBool("show", show);
}

void UIGroup::OnAnimEvent(UIAnimEventType type) {
    OnAnimEvent(type, false);
}

void UIGroup::OnAnimEvent(UIAnimEventType type, bool instant) {
    using enum UIAnimEventType;
    // `visible`, `switched` and `selected` end no hide, so they change nothing here.
    if (type != leftHide && type != initialization && type != reinitialization && type != hidden)
        return;
    SetAnimatorBool("hide_instant", false);
    // Cleared before the manager is told, because it asks uiActive() to see whether it must still
    // wait.
    active = false;
    if (instant || type == initialization || type == reinitialization)
        SetAnimatorBool("show", false);
    if (type == leftHide || type == hidden)
        UIManager::OnGroupHidden(*this, false);
}

void UIGroup::Poll() {
    // Equal flags mean that no show or hide is unfinished.
    if (!animator || show == active)
        return;
    const std::string_view state = animator->CurrentState().name;
    if (show && (state == stateHashVisible || state == stateHashVisible2)) {
        // A group shown again during its hide reported `leftHide` on the way back; it is active once more.
        active = true;
        OnAnimEvent(UIAnimEventType::visible);
    } else if (!show && state == stateHashHidden) {
        OnAnimEvent(UIAnimEventType::hidden);
    }
}

void UIGroup::SetAnimatorBool(std::string_view name, bool value) const {
    if (animator)
        animator->SetBool(name, value);
}

} // namespace vetora
