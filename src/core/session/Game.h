#pragma once

#include "platform/input/ClickTargetType.h"

namespace vetora {

/// The running game session.
class Game {
public:
    /// Only decoration mode and a selected room refuse taps, and the game has neither yet.
    static bool IsClickTargetAllowed(ClickTargetType /*type*/) { return true; }
};

} // namespace vetora
