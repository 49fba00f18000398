#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace vetora {

/// The banners of other games.
class CrossPromo : public Component {
public:
    static inline Event<> onButtonClick;
    /// The number of banners that the player has not seen; none exist yet.
    static inline Event<int> onNewBannerCountChanged;
    static void Show(bool /*show*/) {}

    static bool OnBackButton() { return false; }
};

} // namespace vetora
