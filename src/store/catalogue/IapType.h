#pragma once

#include "engine/base/Enum.h"

namespace vetora::Store {

/// A bundle hands out its contents as purchases of their own.
VETORA_ENUM(IapType, standard, bundle, currency);

} // namespace vetora::Store
