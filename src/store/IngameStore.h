#pragma once

#include "engine/base/Event.h"

namespace vetora {

/// The player's coins and diamonds. Until the store exists, they live only in memory.
class IngameStore {
public:
    static inline int coins = 0;
    static inline int diamonds = 0;
    /// Coins, diamonds, and whether the change was saved.
    static inline Event<int, int, bool> OnCurrenciesUpdated;

    static bool AddCoins(int value, bool save) { return Add(coins, value, save); }
    static bool AddDiamonds(int value, bool save) { return Add(diamonds, value, save); }

private:
    static bool Add(int& balance, int value, bool save) {
        if (value == 0 || -value > balance)
            return false;
        balance += value;
        OnCurrenciesUpdated.Raise(coins, diamonds, save);
        return true;
    }
};

} // namespace vetora
