#pragma once

#include "engine/base/Math.h"

namespace vetora {

/// The in-game screen. Until it exists its counters sit at the screen's origin and it takes no back key.
class IngameUI {
public:
    static inline Vec2 targetCoins{};
    static inline Vec2 targetXp{};
    static inline Vec2 targetDiamonds{};

    static bool OnBack() { return false; }
};

} // namespace vetora
