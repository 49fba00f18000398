#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(Season, undef, spring, summer, autumn, winter, COUNT);

} // namespace vetora
