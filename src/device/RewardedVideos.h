#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <string>
#include <string_view>

namespace vetora::device {

/// The device's service of rewarded video ads, for one ad unit or more. Once `Initialize` has been answered with
/// `OnInitialized`, an ad is loaded for a unit, shown when it is ready, and its events follow in later frames.
/// A shown ad ends with `OnAdHidden`, with or without `OnAdReceivedReward` before it; an ad that could not be shown
/// reports `OnAdDisplayFailed` instead. Every event names the ad unit.
class RewardedVideos : public Service<RewardedVideos> {
public:
    Event<> OnInitialized;
    Event<std::string> OnAdLoaded;
    /// The unit and why.
    Event<std::string, std::string> OnAdLoadFailed;
    Event<std::string> OnAdDisplayed;
    Event<std::string> OnAdClicked;
    Event<std::string> OnAdRevenuePaid;
    Event<std::string> OnAdHidden;
    Event<std::string, std::string> OnAdDisplayFailed;
    Event<std::string> OnAdReceivedReward;

    virtual ~RewardedVideos() = default;

    virtual void Initialize() = 0;
    /// Loading an ad that is loaded already changes nothing.
    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    /// Uses up the loaded ad.
    virtual void ShowRewardedAd(std::string_view adUnitId) = 0;
};

} // namespace vetora::device
