#pragma once

namespace vetora {

/// Until minigames exist, none runs to close.
class MinigameManager {
public:
    static bool OnBack() { return false; }
};

} // namespace vetora
