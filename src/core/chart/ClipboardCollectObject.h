#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vetora {

/// One reward on the chart that the payout counts into the coin total, with a little animation as it goes.
class ClipboardCollectObject : public Component {
public:
    Ref<Text> txtValue;
    /// Optional.
    Ref<ClipPlayer> animation;
    /// Shown by the animation; optional.
    Ref<Object> objValue;

    VETORA_FIELDS(Component, txtValue, animation, objValue)

public:
    int value() const { return amount; }
    void setValue(int newValue) { amount = newValue; }

    /// Shows "+value", also for 0.
    void SetValue(int newValue);
    /// The animation and the reward sound.
    void Play();

private:
    void OnCreated() override;

    int amount = 0;
};

} // namespace vetora
