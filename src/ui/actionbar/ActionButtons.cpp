#include "ui/actionbar/ActionButtons.h"

namespace vetora {

Vec2 ActionButtons::statusIconsOrigin() {
    return {};
}

void ActionButtons::UpdateButtons(bool highlights) {
    if (instance)
        instance->Refresh(highlights);
}

void ActionButtons::ShowButton(ActionButtonType /*type*/, bool /*show*/, bool /*enabled*/) {}

bool ActionButtons::HighlightButton(ActionButtonType /*type*/, bool highlight) {
    return highlight;
}

void ActionButtons::OnAction(ActionButton* /*button*/) {}
void ActionButtons::OnTap(const PointerEvent& /*data*/, Object* /*obj*/) {}
void ActionButtons::OnHelperStatusChanged(HelperType /*type*/, bool /*hired*/) {}

void ActionButtons::Init() {
    UIGroup::Init();
}

void ActionButtons::Reset() {
    UIGroup::Reset();
}

void ActionButtons::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    UIGroup::Show(show, newState, lastState, instant);
}

void ActionButtons::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
}

void ActionButtons::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

void ActionButtons::OnFrame() {
    Poll();
}

void ActionButtons::Refresh(bool /*highlights*/) {}

} // namespace vetora
