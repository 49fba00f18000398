#pragma once

namespace vetora {

/// Until the wheel exists, it is never shown.
class WheelOfFortune {
public:
    static bool OnBack() { return false; }
};

} // namespace vetora
