#pragma once

namespace vetora {
class Object;
}

namespace vetora {

/// Until minigames exist, none runs to close.
class MinigameManager {
public:
    /// The minigame under way; none until minigames exist.
    static inline Object* activeGame = nullptr;

    static bool OnBack() { return false; }
};

} // namespace vetora
