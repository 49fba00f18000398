/*
 * Names the kinds by which the game permits or refuses taps.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(ClickTargetType, undef, room, animal, gift, ui, deco);

} // namespace vetora
