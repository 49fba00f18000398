/*
 * A tappable component that carries a type as a data field and inherits its behaviour unchanged.
 */
#pragma once

#include "platform/input/IClickTarget.h"
#include "platform/input/IClickable.h"

namespace vetora {

VETORA_ENUM(ClickableType, undef, room, flap, lootBox, ui, deco);

class Clickable : public IClickable {
public:
    ClickableType type = ClickableType::undef;

    VETORA_FIELDS(IClickable, type)
};

} // namespace vetora
