#pragma once

namespace vetora {

/// Coins, diamonds and the products bought with money.
class IngameStore {
public:
    /// The store has finished its start-up.
    static inline bool initialized = false;
};

} // namespace vetora
