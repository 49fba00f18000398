#pragma once

#include "device/Analytics.h"
#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(TrackingEvent, undef, gamestart, gameover);

/// The game's one entry to the analytics service.
class EventTracker {
public:
    using Parameters = device::Analytics::Parameters;

    static void OnEvent(std::string_view id, const Parameters& dic = {});
    static void OnEvent(std::string_view id, std::string_view param1, std::string_view value1);
    /// Throws `std::invalid_argument` if the two names are the same.
    static void OnEvent(std::string_view id, std::string_view param1, std::string_view value1, std::string_view param2,
                        std::string_view value2);
    static void OnTrackingEvent(TrackingEvent event);
};

} // namespace vetora
