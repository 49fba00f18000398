/*
 * Names the kinds of payment that the store tells apart.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(CurrencyType, undef, money, coins, diamonds, items);

} // namespace vetora
