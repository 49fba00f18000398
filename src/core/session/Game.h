#pragma once

#include "platform/input/ClickTargetType.h"

namespace vetora {

/// The running game session.
class Game {
public:
    /// From the end of a load until play stops.
    static inline bool isPlaying = false;

    /// Only decoration mode and a selected room refuse taps, and the game has neither yet.
    static bool IsClickTargetAllowed(ClickTargetType /*type*/) { return true; }
};

} // namespace vetora
