#include "device/desktop/VideoStandIn.h"

#include <utility>

namespace vetora::device {

void VideoStandIn::Initialize() {
    initialized = true;
    Later([this] { OnInitialized.Raise(); });
}

void VideoStandIn::LoadRewardedAd(std::string_view /*adUnitId*/) {}

bool VideoStandIn::IsRewardedAdReady(std::string_view /*adUnitId*/) const {
    return false;
}

void VideoStandIn::ShowRewardedAd(std::string_view /*adUnitId*/) {}

void VideoStandIn::Step(float /*seconds*/) {
    for (const auto& event : std::exchange(events, {}))
        event();
}

void VideoStandIn::Close() {}

void VideoStandIn::Later(std::function<void()> event) {
    events.push_back(std::move(event));
}

void VideoStandIn::ShowPlaceholder() {}

void VideoStandIn::UpdatePlaceholder() const {}

} // namespace vetora::device
