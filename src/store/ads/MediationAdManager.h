#pragma once

#include "store/ads/SubAdManager.h"

#include <string>
#include <string_view>

namespace vetora {

/// Rewarded videos of the device's ad mediation service, for one ad unit. It keeps one ad loaded, retrying failed
/// loads ever more slowly, and tells `AdManager` when a video starts and ends so that game time stands meanwhile.
class MediationAdManager final : public SubAdManager {
public:
    static constexpr std::string_view AD_NOT_READY_YET_ERROR_MESSAGE = "No rewarded video is ready yet";
    static constexpr std::string_view AD_FAILED_TO_DISPLAY_ERROR_MESSAGE = "The rewarded video failed to display";
    /// Given to a video that was closed before its reward came.
    static constexpr std::string_view AD_CLOSED_WITHOUT_REWARD_ERROR_MESSAGE =
        "The rewarded video closed without reward";

    std::string androidAdUnitId;
    std::string iOSAdUnitId;

    VETORA_FIELDS(SubAdManager, androidAdUnitId, iOSAdUnitId)

public:
    const std::string& RewardedVideoAdUnitId() const { return androidAdUnitId; }
    const std::string& GetAdUnitId() const { return androidAdUnitId; }
    /// Load failures since the last load that worked.
    int adLoadingRetryAmount() const { return retries; }

    Routine Initialize() override;
    void ShowRewardedVideoAd(SuccessCallback successCallback, FailedCallback failedCallback) override;
    bool IsRewardedVideoReady() const override;
    /// Drops the callbacks of the video being shown.
    void ClearListeners();

private:
    void OnDestroyed() override;

    void OnInitialized();
    void InitializeRewardedAds();
    void LoadRewardedAd() const;
    Routine RetryLoad(float seconds);

    void OnRewardedAdLoaded(const std::string& unit);
    void OnRewardedAdLoadFailed(const std::string& unit, const std::string& error);
    void OnRewardedAdDisplayed(const std::string& unit);
    void OnRewardedAdClicked(const std::string& unit);
    void OnRewardedAdRevenuePaid(const std::string& unit);
    void OnRewardedAdHidden(const std::string& unit);
    void OnRewardedAdDisplayFailed(const std::string& unit, const std::string& error);
    void OnRewardedAdReceivedReward(const std::string& unit);

    int retries = 0;
    SuccessCallback rewardedVideoWatchedSuccessCallback;
    FailedCallback rewardedVideoWatchedFailedCallback;
};

} // namespace vetora
