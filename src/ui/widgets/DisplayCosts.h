#pragma once

#include "engine/scene/Component.h"
#include "ui/rewards/FlyingObjectType.h"

namespace vetora {

/// A price that shows, frame by frame, whether the player can pay it.
class DisplayCosts final : public Component {
public:
    Ref<Object> objAvailable;
    Ref<Object> objTooExpensive;
    int value = 0;
    /// `coin` or `diamond`.
    FlyingObjectType currency = FlyingObjectType::coin;

    VETORA_FIELDS(Component, objAvailable, objTooExpensive, value, currency)

public:
    void SetCosts(int price, FlyingObjectType priceCurrency);

private:
    void OnFrame() override { UpdateLook(); }
    void UpdateLook() const;
};

} // namespace vetora
