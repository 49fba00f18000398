/*
 * Keeps the patient's sliders in step with the selected animal. Show takes the patient from
 * Room::selectedAnimal and chooses the sliders, OnFrame then writes the values each frame, and
 * Reset hides the stroke and care sliders again.
 */
#include "ui/actionbar/AnimalAction.h"

#include "core/balancing/Balancing.h"
#include "core/patients/AnimalData.h"
#include "engine/scene/Object.h"
#include "world/rooms/Room.h"

#include <algorithm>

namespace vetora {

namespace {

void SetShown(const Ref<Slider>& slider, bool show) {
    if (slider)
        slider->GetObject().SetActive(show);
}

} // namespace

void AnimalAction::Init() {
    Reset();
    UIGroup::Init();
}

void AnimalAction::Reset() {
    SetShown(sliderStroke, false);
    SetShown(sliderCare, false);
    if (txtEmptyBox)
        txtEmptyBox->SetText("");
    UIGroup::Reset();
}

void AnimalAction::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    // Stroke or care is chosen only while the group is not yet active, so a repeated Show leaves
    // both sliders as they are.
    if (show && !uiActive()) {
        SetShown(sliderStroke, item == nullptr);
        SetShown(sliderCare, item != nullptr);
    }
    // Hiding drops the patient, which also stops the updates in OnFrame.
    currentAnimal = show ? Room::selectedAnimal() : nullptr;
    SetShown(sliderAnimalOverall, show && currentAnimal);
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

void AnimalAction::OnFrame() {
    // The sliders say how the patient is doing: its needs overall, and how much it has been stroked.
    if (const AnimalData* patient = currentAnimal.Get()) {
        if (sliderAnimalOverall)
            sliderAnimalOverall->SetValue(patient->GetOverallCondition());
        // The test for a maximum above 0 guards the division. With a maximum of 20, 5 strokes give
        // 0.25, and 30 are capped at 1.
        if (sliderStroke && Balancing::instance && Balancing::MaxCareI() > 0)
            sliderStroke->SetValue(
                std::min(1.F, static_cast<float>(patient->strokeCount()) / static_cast<float>(Balancing::MaxCareI())));
    }
    Poll();
}

} // namespace vetora
