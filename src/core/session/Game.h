#pragma once

#include "platform/input/ClickTargetType.h"

namespace vetora {

/// The running game session.
class Game {
public:
    /// Only decoration mode and a selected room refuse taps, and the game has neither yet.
    static bool IsClickTargetAllowed(ClickTargetType /*type*/) { return true; }

    /// A development run, with its conveniences.
    static inline bool editorMode = false;
};

} // namespace vetora
