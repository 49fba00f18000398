#pragma once

namespace vetora {

/// Until decoration exists, it has nothing to close.
class DecoRoom {
public:
    static bool OnBack() { return false; }
};

} // namespace vetora
