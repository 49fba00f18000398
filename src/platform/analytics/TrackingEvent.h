#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The analytics service's own events for the start and the end of a run.
VETORA_ENUM(TrackingEvent, undef, gamestart, gameover);

} // namespace vetora
