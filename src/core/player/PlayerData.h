#pragma once

namespace vetora {

/// The player's level and experience.
class PlayerData {
public:
    /// Until levels exist, experience only adds up.
    static inline long long playerXP = 0;

    static void AddXP(int value) { playerXP += value; }
};

} // namespace vetora
