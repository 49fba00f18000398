#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Binding.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"

namespace vetora {

/// Shows a value by stretching `fill` and moving `handle` across their parents, rightwards or upwards. With a handle
/// the player can set it; without one it is a gauge that fingers go through.
class Slider final : public Control, public PressHandler, public DragHandler {
public:
    /// When the player has changed the value, after the bindings. `SetValue` tells nobody.
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Held to the range; NaN counts as its low end.
    void SetValue(float newValue);
    /// The value from 0 to 1.
    float Fraction() const { return InverseLerp(min, max, value); }

    bool Covers(Vec2 point, const Box2& bounds) const override { return handle && Control::Covers(point, bounds); }

private:
    void OnEnabled() override { SetValue(value); }
    /// A clip may have written the value.
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent& event) override { Follow(event.position); }
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }

    void Follow(Vec2 screenPoint);
    void Show();
    int Axis() const { return vertical ? 1 : 0; }

    float value = 0;
    float min = 0;
    float max = 1;
    /// Snaps to whole numbers.
    bool whole = false;
    bool vertical = false;
    Ref<Rect> fill;
    Ref<Rect> handle;
    std::vector<Binding> onChange;
    float shownValue = 0;

    VETORA_FIELDS(Control, value, min, max, whole, vertical, fill, handle, onChange)
};

} // namespace vetora
