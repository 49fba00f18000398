#pragma once

#include "engine/base/Ref.h"
#include "ui/screens/UIStateStyle.h"

namespace vetora {

class DecoContainer;

/// Decoration mode. Until it exists, it is never on and selects nothing.
class DecoMode {
public:
    static inline bool active = false;
    /// The slot that decoration mode has selected, or none.
    static inline Ref<DecoContainer> currentContainer;

    static bool OnBack() { return false; }
    static void Select(DecoContainer* /*slot*/, UIStateStyle /*style*/) {}
};

} // namespace vetora
