/*
 * Names the kinds of equipment slot, from undef to COUNT.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(RoomEquipmentType, undef, food, water, clean, COUNT);

} // namespace vetora
