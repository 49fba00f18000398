#pragma once

namespace vetora {

/// The cross-promotion screen. Until it exists it is never open.
class CrossPromo {
public:
    static bool OnBackButton() { return false; }
};

} // namespace vetora
