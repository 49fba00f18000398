#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vetora {

/// A counter that stretches up and back when it grows, changing its number at the peak. It runs while enabled.
class AnimatedValue final : public Component {
public:
    /// Of the pulse, a second.
    float speedEncrease = 8;
    float speedDecrease = 4;
    /// The height at the peak.
    float factorEncrease = 1.8F;
    Ref<Text> txtValue;
    bool encrease = false;
    float counter = 0;
    int newValue = 0;
    Ref<AudioSource> audio;

    VETORA_FIELDS(Component, speedEncrease, speedDecrease, factorEncrease, txtValue)

public:
    int value() const { return shown; }
    void SetValue(int target);
    void AddValue(int difference) { SetValue(newValue + difference); }

private:
    void OnCreated() override;
    void OnFrame() override;
    void Show(int number);

    int shown = 0;
};

} // namespace vetora
