#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "store/crosspromo/CrossPromoPopup.h"

namespace vetora::CrossPromotion {

/// Tells the parental gate when its button is pressed and let go.
class CrossPromoHoldButton final : public Component, public PressHandler {
public:
    Ref<CrossPromoPopup> popup;

    VETORA_FIELDS(Component, popup)

private:
    void OnPointerDown(const PointerEvent& /*event*/) override {
        if (popup)
            popup->OnDown();
    }
    void OnPointerUp(const PointerEvent& /*event*/) override {
        if (popup)
            popup->OnUp();
    }
    void OnDisabled() override { OnPointerUp({}); }
};

} // namespace vetora::CrossPromotion
