#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The triggers of a patient's animator: "OnTap", "OnItem", "healed" and "referred".
VETORA_ENUM(MoverTigger, undef, tap, item, healed, referred);

} // namespace vetora
