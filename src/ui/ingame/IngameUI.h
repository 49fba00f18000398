#pragma once

namespace vetora {

/// The in-game screen.
class IngameUI {
public:
    static void OnStoreClose() {}
};

} // namespace vetora
