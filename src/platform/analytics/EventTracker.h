#pragma once

#include "device/Analytics.h"
#include "platform/analytics/TrackingEvent.h"

#include <string>

namespace vetora {

/// The game's one way to the analytics service. Names and values pass unchanged; yes and no are "True" and "False".
class EventTracker {
public:
    using Parameters = device::Analytics::Parameters;

    static void OnEvent(const std::string& id);
    static void OnEvent(const std::string& id, std::string param1, std::string value1);
    /// Throws `std::invalid_argument` if the two names are the same.
    static void OnEvent(const std::string& id, std::string param1, std::string value1, std::string param2,
                        std::string value2);
    static void OnEvent(const std::string& id, const Parameters& dic);
    static void OnTrackingEvent(TrackingEvent event);

    static const char* YesNo(bool value) { return value ? "True" : "False"; }
};

} // namespace vetora
