#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The food, water and cleaning helpers serve every box; the box helper serves one patient.
VETORA_ENUM(HelperType, undef, food, water, clean, box, COUNT);

} // namespace vetora
