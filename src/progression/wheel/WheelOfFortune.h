#pragma once

#include "engine/base/Event.h"

namespace vetora {

/// The wheel of fortune.
class WheelOfFortune {
public:
    /// Shown or hidden.
    static inline Event<bool> OnShow;

    static void Show() { OnShow.Raise(true); }
};

} // namespace vetora
