/*
 * Turns a pointer's place along the track into a value and the value into anchors. Player input
 * and outside writes both end in `SetValue`, which holds the value to its range and redraws; only
 * `Follow` tells listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace vetora {

void Slider::SetValue(float newValue) {
    value = std::isnan(newValue) ? min : Clamp(whole ? std::nearbyint(newValue) : newValue, min, max);
    Show();
}

void Slider::OnLateFrame() {
    if (value != shownValue)
        SetValue(value);
}

void Slider::Follow(Vec2 screenPoint) {
    if (!handle || !TakesInput())
        return;
    const Box2 track = handle->Area();
    const Vec3 point = handle->GetObject().Parent()->ToLocal({screenPoint, 0});
    const float before = value;
    SetValue(Lerp(min, max, InverseLerp(track.min[Axis()], track.max[Axis()], point[Axis()])));
    // With whole numbers a finger can move within one step, which changes nothing and is not
    // reported.
    if (value == before)
        return;
    for (const Binding& binding : onChange)
        binding.Invoke();
    onValueChanged.Raise(value);
}

void Slider::Show() {
    // Noted here so that the late frame redraws only after a write that went round `SetValue`.
    shownValue = value;
    if (fill)
        fill->Span(Axis(), 0, Fraction());
    if (handle) {
        Anchor anchor = handle->GetAnchor();
        anchor.min[Axis()] = anchor.max[Axis()] = Fraction();
        handle->SetAnchor(anchor);
    }
}

} // namespace vetora
