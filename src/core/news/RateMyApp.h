#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// Asks the device's review prompt at every so many session starts. An error starts the count again.
class RateMyApp final : public Component {
public:
    static constexpr std::string_view keyStarts = "RateMyAppStarts";
    /// While this preference exists no review is asked for. The game itself never writes it.
    static constexpr std::string_view keyDone = "rateMyAppDone";

    /// Counts this start; true if it started a review request.
    bool Check();

    bool showRateMyAppPopup = false;
    /// A development run asks at every start.
    bool forceInEditor = false;
    /// 0 never asks.
    int showAfterNStarts = 10;

    VETORA_FIELDS(Component, showRateMyAppPopup, forceInEditor, showAfterNStarts)
};

} // namespace vetora
