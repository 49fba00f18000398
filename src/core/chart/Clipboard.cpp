#include "core/chart/Clipboard.h"

#include "core/chart/ClipboardTherapyStep.h"
#include "core/patients/AnimalData.h"
#include "engine/scene/Routine.h"

namespace vetora {

bool Clipboard::OnBack() {
    if (!instance || !instance->uiActive())
        return false;
    instance->OnClose(false);
    return true;
}

AnimalData* Clipboard::currentAnimal() const {
    return animal.Get();
}

ClipboardTherapyStep* Clipboard::currentStep() const {
    return runningWait.Get();
}

std::string Clipboard::RoomName::ReplaceLocaWithName(const std::string& textLoca,
                                                     const std::string& placeholder) const {
    (void)placeholder;
    return textLoca;
}

void Clipboard::Show(bool visible, UIStateID newState, UIStateID lastState, bool instant) {
    UIGroup::Show(visible, newState, lastState, instant);
}

void Clipboard::OnButton(const std::string& id) {
    UIGroup::OnButton(id);
}

void Clipboard::OnVideoButton(VideoButtonState /*state*/, const std::string& /*param*/) {}
void Clipboard::OnClose(bool /*instant*/) {}
void Clipboard::OnStep(ClipboardTherapyStep* /*step*/) {}
void Clipboard::ShowHint() {}
void Clipboard::CloseHint() {}
void Clipboard::UpdateValues(Mode /*wanted*/) {}
void Clipboard::SetMode(Mode wanted) {
    mode = wanted;
}

void Clipboard::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
}

void Clipboard::OnStarted() {}
void Clipboard::OnFrame() {
    Poll();
}

} // namespace vetora
