/*
 * Moves a button's picture and badge toward a preset look on each press, lift or hover call. All
 * changes go through Animate(), which cancels the running tweens first so that no two pull at the
 * same property.
 */
#include "ui/components/ButtonTweenAnimator.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace vetora {
namespace {

Curve Straight() {
    return Curve({{0, Vec4(0)}, {1, Vec4(1, 0, 0, 0)}});
}

// Leaves the badge at scale 1 with a default curve; only Normal() fills in the badge's part.
TweenTargetValues Look(float scale, Color color) {
    return {.targetImageScale = Vec3(scale), .targetImageColor = color, .tweenCurve = Straight()};
}

} // namespace

TweenTargetValues ButtonTweenAnimator::Normal() {
    TweenTargetValues values = Look(1, Color{1, 1, 1, 1});
    values.targetNotifierScale = Vec3(1.3F);
    // Rises to 1 at half time and falls back to 0, so the badge swells toward 1.3 and returns
    // within one cycle.
    values.notifierTweenCurve = Curve({{0, Vec4(0)}, {0.5F, Vec4(1, 0, 0, 0)}, {1, Vec4(0)}});
    return values;
}

TweenTargetValues ButtonTweenAnimator::Highlighted() {
    return Look(1.05F, Color{1, 1, 1, 1});
}

TweenTargetValues ButtonTweenAnimator::Pressed() {
    return Look(0.85F, Color{0.78431F, 0.78431F, 0.78431F, 1});
}

TweenTargetValues ButtonTweenAnimator::Disabled() {
    return Look(1, Color{1, 1, 1, 0.58824F});
}

void ButtonTweenAnimator::OnCreated() {
    const std::string& name = GetObject().Name();
    // A missing reference is only reported here. Animate() tests the objects it moves and skips
    // those that are not set.
    if (!button)
        Log::Error("{} ButtonTweenAnimator: button is not set", name);
    if (!imageRectTransform)
        Log::Error("{} ButtonTweenAnimator: image rect transform is not set", name);
}

void ButtonTweenAnimator::OnEnabled() {
    Cancel();
    Animate(normalTargetValues, true);
}

void ButtonTweenAnimator::Animate(const TweenTargetValues& values, bool loopNotifier) {
    Cancel();
    if (imageRectTransform) {
        scaleImageRectTransform =
            &Tween::Scale(*imageRectTransform, values.targetImageScale, transitionDuration).With(values.tweenCurve);
        if (Graphic* picture = imageRectTransform->Get<Graphic>())
            colourLerp = &Tween::Tint(*picture, values.targetImageColor, transitionDuration).With(values.tweenCurve);
    }
    // At rest the badge runs 20 cycles of 1.2 seconds, so it pulses for 24 seconds and then stops
    // until the next return to rest.
    if (notifierScaleTransform)
        notifierScale = &Tween::Scale(*notifierScaleTransform, values.targetNotifierScale, notifierCycleSeconds)
                             .With(values.notifierTweenCurve)
                             .Times(loopNotifier ? notifierCycles : 1);
}

void ButtonTweenAnimator::Cancel() {
    Tween::Cancel(scaleImageRectTransform);
    Tween::Cancel(colourLerp);
    Tween::Cancel(notifierScale);
}

} // namespace vetora
