#pragma once

#include "device/RewardedVideos.h"

#include <string>
#include <vector>

namespace vetora {

/// An ad service that does only what a test tells it: its ads are ready when `ready` says so, and its events come
/// when the test raises them. It notes what it was asked for.
class FakeVideos final : public device::RewardedVideos {
public:
    void Initialize() override { ++initializations; }
    void LoadRewardedAd(std::string_view unit) override { loads.emplace_back(unit); }
    bool IsRewardedAdReady(std::string_view /*unit*/) const override { return ready; }
    void ShowRewardedAd(std::string_view unit) override { shows.emplace_back(unit); }

    /// Raises what a video watched to its end brings.
    void WatchToTheEnd(const std::string& unit) {
        OnAdDisplayed.Raise(unit);
        OnAdReceivedReward.Raise(unit);
        OnAdHidden.Raise(unit);
    }
    void CloseEarly(const std::string& unit) {
        OnAdDisplayed.Raise(unit);
        OnAdHidden.Raise(unit);
    }

    int initializations = 0;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
    bool ready = false;
};

} // namespace vetora
