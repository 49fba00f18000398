/*
 * Names the signs a room can show; COUNT sizes Indicator's arrays.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(IndicatorType, undef, none, hunger, thirst, dirty, therapy, privateHelper, COUNT);

} // namespace vetora
