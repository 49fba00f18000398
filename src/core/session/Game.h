#pragma once

#include "platform/input/ClickTargetType.h"

#include <string>

namespace vetora {

/// The running game session.
class Game {
public:
    /// Only decoration mode and a selected room refuse taps, and the game has neither yet.
    static bool IsClickTargetAllowed(ClickTargetType /*type*/) { return true; }

    // Until the session exists, stopping play and unlocking do nothing.
    static void StopPlaying(bool /*showInterstitial*/) {}
    static void OnUnlock(const std::string& /*id*/) {}
};

} // namespace vetora
