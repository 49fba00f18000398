#pragma once

#include "engine/base/Enum.h"

namespace vetora::Seasonal {

VETORA_ENUM(Season, undef, spring, summer, autumn, winter, COUNT);

} // namespace vetora::Seasonal

namespace vetora {
// Conditions, the news and the store name it as one of the game's own words.
using Seasonal::Season;
} // namespace vetora
