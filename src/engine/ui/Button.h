#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Binding.h"
#include "engine/ui/Control.h"

namespace vetora {

/// Squashes under a finger, springs back, and makes its calls when it is tapped.
class Button final : public Control, public PressHandler {
public:
    /// After the bindings.
    Event<> onClicked;

    /// Does what a tap does, which is nothing unless it is running and takes input.
    void Click();
    bool IsPressed() const { return finger.has_value(); }

    Look CurrentLook() const override;

private:
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnTap(const PointerEvent& event) override;

    void SetFinger(std::optional<int> newFinger);
    /// 0 at rest and 1 under a finger; the spring overshoots both.
    float Depth() const;

    std::vector<Binding> onClick;
    /// The share of its height that it loses under a finger.
    float squash = 0.1F;

    /// Only the first of several fingers counts, so that a whole hand does not buy twice.
    std::optional<int> finger;
    std::optional<int> liftedFinger;
    float depthAtChange = 0;
    double changedAt = 0;

    VETORA_FIELDS(Control, onClick, squash)
};

} // namespace vetora
