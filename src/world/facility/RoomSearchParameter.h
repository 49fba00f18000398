#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a room search asks of the rooms it takes.
VETORA_ENUM(RoomSearchParameter, undef, onlyEmpty, onlyFull, unfurnished, purchased);

} // namespace vetora
