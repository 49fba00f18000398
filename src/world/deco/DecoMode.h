#pragma once

#include "ui/screens/UIStateStyle.h"

namespace vetora {
class Object;
}

namespace vetora {

/// Until decoration exists, it has nothing to close.
class DecoMode {
public:
    static bool OnBack() { return false; }
    /// Opens decoration mode on that object, or on the whole clinic with none.
    static void Select(Object* /*object*/, UIStateStyle /*style*/) {}
};

} // namespace vetora
