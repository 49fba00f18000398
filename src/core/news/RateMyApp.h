#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// Asks for a review now and then.
class RateMyApp : public Component {
public:
    /// Whether it started a review request.
    bool Check() { return false; }
};

} // namespace vetora
