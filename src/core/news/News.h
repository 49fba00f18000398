#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// The news popup.
class News : public Component {
public:
    /// Whether it showed the news popup.
    bool Show() { return false; }
};

} // namespace vetora
