#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace vetora {

/// A filled bar with its fraction written on it.
class ProgressBar final : public Component {
public:
    /// A filled image, or the slider of a themed bar.
    Ref<Image> bar;
    Ref<Slider> gauge;
    Ref<Text> label;

    VETORA_FIELDS(Component, bar, gauge, label)

public:
    void SetValues(int positives, int total) const;
};

} // namespace vetora
