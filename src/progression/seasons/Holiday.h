#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(Holiday, undef, none, easter, xmas, halloween, COUNT);

} // namespace vetora
