#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vetora {

class AnimalData;

/// One patient to choose for the personal box helper: its portrait, its name, and what it is and has.
class HelperBoxSelectionEntry final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> labelName;
    Ref<Text> label;
    Ref<AnimalData> animal;

    VETORA_FIELDS(Component, icon, labelName, label)

public:
    void SetAnimal(AnimalData* patient);
    /// The row's button: tells the window that it was chosen.
    void OnButton();
};

} // namespace vetora
