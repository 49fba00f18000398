#pragma once

#include "engine/base/Event.h"

namespace vetora {

/// The pump of game time, which stands still outside play.
class Timer {
public:
    static inline Event<> preUpdate;
    /// With the frame's step, in seconds.
    static inline Event<float> onUpdate;
};

} // namespace vetora
