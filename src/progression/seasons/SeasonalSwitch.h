#pragma once

#include "engine/scene/Component.h"
#include "progression/seasons/SeasonManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vetora::Seasonal {

/// Something in the scene that takes the look of the season and the holiday while it is enabled.
class SeasonalSwitch : public Component, public ISeasonal {
public:
    void OnHolidayUpdate(Holiday /*holiday*/, TimeSpan /*timeElapsed*/, TimeSpan /*timeLeft*/,
                         const std::string& /*timeString*/) override {}

protected:
    /// The first variant that fits now; none if none does.
    template <class Variant>
    static const Variant* FirstFitting(const std::vector<Variant>& variants) {
        const auto found = std::ranges::find_if(
            variants, [](const Variant& variant) { return SeasonManager::Check(variant.season, variant.holiday); });
        return found != variants.end() ? &*found : nullptr;
    }

private:
    void OnEnabled() override { SeasonManager::Register(*this, ListenerType::season); }
    void OnDisabled() override { SeasonManager::Unregister(*this); }
};

} // namespace vetora::Seasonal
