/*
 * Sends events to the device's analytics singleton. The overloads with named parameters pack them
 * into one `Parameters` value and pass it to the overload that takes one.
 */
#include "platform/analytics/EventTracker.h"

#include <stdexcept>

namespace vetora {

void EventTracker::OnEvent(const std::string& id) {
    device::Analytics::Get().Send(id, {});
}

void EventTracker::OnEvent(const std::string& id, std::string param1, std::string value1) {
    OnEvent(id, {{std::move(param1), std::move(value1)}});
}

void EventTracker::OnEvent(const std::string& id, std::string param1, std::string value1, std::string param2,
                           std::string value2) {
    // Must stay ahead of the moves below, which leave both names in an unspecified state.
    if (param1 == param2)
        throw std::invalid_argument("EventTracker.OnEvent: the parameter " + param2 + " is given twice");
    OnEvent(id, {{std::move(param1), std::move(value1)}, {std::move(param2), std::move(value2)}});
}

void EventTracker::OnEvent(const std::string& id, const Parameters& dic) {
    device::Analytics::Get().Send(id, dic);
}

void EventTracker::OnTrackingEvent(TrackingEvent event) {
    switch (event) {
    case TrackingEvent::gamestart: device::Analytics::Get().SendGameStart(); break;
    case TrackingEvent::gameover: device::Analytics::Get().SendGameOver(); break;
    // `undef` ends here and sends nothing.
    default: break;
    }
}

} // namespace vetora
