#pragma once

namespace vetora {

/// The player's experience and level.
class PlayerData {
public:
    /// Counted from 0; the player sees one more.
    static inline int playerLevel = 0;
};

} // namespace vetora
