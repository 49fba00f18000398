#pragma once

#include "engine/base/Enum.h"

namespace vetora::Store {

/// How the device's store reports one of its products.
VETORA_ENUM(IapState, available, purchased, hidden, undef);

} // namespace vetora::Store
