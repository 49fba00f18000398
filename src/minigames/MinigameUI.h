#pragma once

namespace vetora {

/// Until minigames exist, none runs to close.
class MinigameUI {
public:
    static bool OnBack() { return false; }
};

} // namespace vetora
