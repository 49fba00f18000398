#pragma once

#include "ui/screens/UIAnimEventType.h"

namespace vetora {

/// Hears the events of the animator on its own object.
class IAnimEventsListener {
public:
    virtual ~IAnimEventsListener() = default;

    virtual void OnAnimEvent(UIAnimEventType type) = 0;
};

} // namespace vetora
