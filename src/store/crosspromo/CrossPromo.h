#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace vetora {

/// The banners of other games.
class CrossPromo : public Component {
public:
    static inline Event<> onButtonClick;

    static bool OnBackButton() { return false; }
};

} // namespace vetora
