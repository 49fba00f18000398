#pragma once

#include "engine/base/Enum.h"

namespace vetora::Store {

/// What something is paid in or contains. `items` only counts the things of a bundle.
VETORA_ENUM(CurrencyType, undef, money, coins, diamonds, items);

} // namespace vetora::Store
