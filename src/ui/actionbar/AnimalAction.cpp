#include "ui/actionbar/AnimalAction.h"

#include "core/patients/AnimalData.h"

namespace vetora {

void AnimalAction::Init() {
    UIGroup::Init();
}

void AnimalAction::Reset() {
    UIGroup::Reset();
}

void AnimalAction::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    UIGroup::Show(show, newState, lastState, instant);
}

void AnimalAction::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
}

void AnimalAction::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

} // namespace vetora
