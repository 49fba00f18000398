#pragma once

#include "engine/animation/Tween.h"
#include "engine/base/Color.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Button.h"

namespace vetora {

class Rect;

/// Where a button's picture and badge go in one of its looks.
struct TweenTargetValues {
    Vec3 targetImageScale{1};
    Color targetImageColor;
    Vec3 targetNotifierScale{1};
    Curve tweenCurve;
    Curve notifierTweenCurve;

    VETORA_RECORD(TweenTargetValues, targetImageScale, targetImageColor, targetNotifierScale, tweenCurve,
                  notifierTweenCurve)
};

/// Gives a button its press, hover and rest animations, and makes its badge pulse while it rests.
class ButtonTweenAnimator final : public Component, public PressHandler {
public:
    Ref<Button> button;
    Ref<Object> imageRectTransform;
    Ref<Object> notifierScaleTransform;
    float transitionDuration = 0.1F;
    TweenTargetValues normalTargetValues = Normal();
    TweenTargetValues highlightedTargetValues = Highlighted();
    TweenTargetValues pressedTargetValues = Pressed();
    TweenTargetValues disabledTargetValues = Disabled();

    VETORA_FIELDS(Component, button, imageRectTransform, notifierScaleTransform, transitionDuration, normalTargetValues,
                  highlightedTargetValues, pressedTargetValues, disabledTargetValues)

public:
    static constexpr float notifierCycleSeconds = 1.2F;
    static constexpr int notifierCycles = 20;

    // A finger down selects the button and a lift deselects it. A pointer that hovers enters and leaves.
    void OnSelected() { Animate(pressedTargetValues, false); }
    void OnDeselected() { Animate(normalTargetValues, true); }
    void OnPointerEntered() { Animate(highlightedTargetValues, false); }
    void OnPointerLeft() { Animate(normalTargetValues, true); }

    Ref<Tween> scaleImageRectTransform;
    Ref<Tween> colourLerp;
    Ref<Tween> notifierScale;

private:
    static TweenTargetValues Normal();
    static TweenTargetValues Highlighted();
    static TweenTargetValues Pressed();
    static TweenTargetValues Disabled();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Cancel(); }
    void OnPointerDown(const PointerEvent& /*event*/) override { OnSelected(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { OnDeselected(); }

    void Animate(const TweenTargetValues& values, bool loopNotifier);
    void Cancel();
};

} // namespace vetora
