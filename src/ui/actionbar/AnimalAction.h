#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/UIGroup.h"

namespace vetora {

class AnimalData;
struct Item;

/// The sliders of the selected patient: how it is overall, and the stroking or care that is under way.
class AnimalAction final : public UIGroup {
public:
    static inline Ref<AnimalAction> instance;

    Ref<Slider> sliderAnimalOverall;
    Ref<Slider> sliderStroke;
    Ref<Slider> sliderCare;
    Ref<Text> txtEmptyBox;

    VETORA_FIELDS(UIGroup, sliderAnimalOverall, sliderStroke, sliderCare, txtEmptyBox)

public:
    Ref<AnimalData> currentAnimal;
    /// The care item in use, if any.
    const Item* item = nullptr;

    void Init() override;
    void Reset() override;
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
};

} // namespace vetora
