#pragma once

namespace vetora {

/// The patient chart. Until it exists it has nothing to close.
class Clipboard {
public:
    static bool OnBack() { return false; }
};

} // namespace vetora
