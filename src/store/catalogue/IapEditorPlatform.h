#pragma once

#include "engine/base/Enum.h"

namespace vetora::Store {

/// Which device's store a development run pretends to have. A device reads its own.
VETORA_ENUM(IapEditorPlatform, ios, google, amazon, wp8, metro);

} // namespace vetora::Store
