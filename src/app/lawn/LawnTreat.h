#pragma once

#include "platform/input/ClickTarget.h"

namespace vetora {

/// Something on the lawn that pays a little when it is petted, while a game is loaded: it stands in for the patients
/// until the clinic has them.
class LawnTreat final : public ClickTarget {
public:
    int xp = 40;
    int coins = 10;

    VETORA_FIELDS(ClickTarget, xp, coins)

public:
    bool OnClick(IClickable* clickable) override;
};

} // namespace vetora
