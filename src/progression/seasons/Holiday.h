#pragma once

#include "engine/base/Enum.h"

namespace vetora::Seasonal {

VETORA_ENUM(Holiday, undef, none, easter, xmas, halloween, COUNT);
/// What a holiday's date is counted from.
VETORA_ENUM(HolidayDateType, undef, fixDate, relativToEaster);

} // namespace vetora::Seasonal

namespace vetora {
// Conditions, the news and the store name it as one of the game's own words.
using Seasonal::Holiday;
} // namespace vetora
