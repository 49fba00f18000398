#pragma once

#include "engine/base/Event.h"
#include "progression/events/EventButtonType.h"

namespace vetora {

/// The in-game screen.
class IngameUI {
public:
    /// Raised for every tapped event button.
    static inline Event<EventButtonType> actionOnEventButton;

    /// Whether the tapped event button has done its work and leaves the bar. Until the screen's features exist, none
    /// has anything to open.
    static bool OnEventButton(EventButtonType type) {
        actionOnEventButton.Raise(type);
        return false;
    }
};

} // namespace vetora
