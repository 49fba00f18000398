/*
 * Leads from one screen to its neighbour through the UIManager and keeps the screen shown last in
 * a shared pointer, which the back key uses. A move sets the animator bools of both screens before
 * it asks for the new state, so the hide that follows already has its direction.
 */
#include "ui/screens/Switchable.h"

#include "ui/screens/UIManager.h"

namespace vetora {

void Switchable::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    if (show) {
        // A move leaves "switch" set on the screen it came from; it is cleared here, once the
        // neighbour has arrived.
        if (previous)
            previous->SetAnimator(false, false);
        if (next)
            next->SetAnimator(false, false);
        activeSwitchable = this;
    } else if (activeSwitchable == this) {
        // A late hide of another screen must leave the pointer to the one shown since.
        activeSwitchable = nullptr;
    }
    UIGroup::Show(show, newState, lastState, instant);
}

void Switchable::SetAnimator(bool doSwitch, bool toNext) const {
    SetAnimatorBool("switch", doSwitch);
    SetAnimatorBool("next", toNext);
}

void Switchable::OnNext() {
    OnButton("");
    SetAnimator(true, true);
    if (!next)
        return;
    next->SetAnimator(true, true);
    if (UIManager::instance)
        UIManager::instance->SetState(next->uiState, UIStateStyle::standard);
}

void Switchable::OnPrevious() {
    OnButton("");
    SetAnimator(true, false);
    if (!previous)
        return;
    previous->SetAnimator(true, false);
    if (UIManager::instance)
        UIManager::instance->SetState(previous->uiState, UIStateStyle::standard);
}

void Switchable::OnClose() {
    OnButton("");
    SetAnimator(false, false);
    if (activeSwitchable == this)
        activeSwitchable = nullptr;
    if (UIManager::instance)
        UIManager::instance->SetState(UIManager::currentGamestate, UIStateStyle::standard);
}

bool Switchable::OnBack() {
    if (!activeSwitchable || !activeSwitchable->uiActive())
        return false;
    activeSwitchable->OnClose();
    return true;
}

} // namespace vetora
