/*
 * Runs one rewarded ad unit by reacting to the device service's events. `Initialize` waits for the
 * service to report ready, then the other events are joined and the first ad is loaded. Showing an
 * ad stores the caller's two callbacks, and the reward, hidden or display failure event takes them
 * out again. `showingVideo` is set on display and cleared by whichever of reward and closing comes
 * first, so that the event after a video is raised once for each one displayed.
 */
#include "store/ads/MediationAdManager.h"

#include "device/RewardedVideos.h"
#include "engine/scene/Routine.h"
#include "store/ads/AdManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vetora {
namespace {

/// Each failure in a row doubles the wait, up to a little over a minute.
constexpr int maxBackoffExponent = 6;

device::RewardedVideos* AdService() {
    return device::RewardedVideos::Find();
}

void RaiseAround(bool before) {
    if (!AdManager::Instance)
        return;
    Event<>& event =
        before ? AdManager::Instance->OnBeforeRewardedVideoShow : AdManager::Instance->OnAfterRewardedVideoShow;
    event.Raise();
}

} // namespace

Routine MediationAdManager::Initialize() {
    device::RewardedVideos* service = AdService();
    if (!service)
        co_return;
    // Joined before the call, since an answer given during `Initialize` would otherwise be missed.
    service->OnInitialized.Join(this, &MediationAdManager::OnInitialized);
    service->Initialize();
    co_await NextFrame{};
}

void MediationAdManager::ShowRewardedVideoAd(SuccessCallback successCallback, FailedCallback failedCallback) {
    // This also covers a missing service, which is why `AdService()` can be used unchecked further
    // down.
    if (!IsRewardedVideoReady()) {
        if (failedCallback)
            failedCallback(std::string(AD_NOT_READY_YET_ERROR_MESSAGE));
        return;
    }
    // Both callbacks are in place before the service is asked, so an event raised during the call
    // finds them.
    rewardedVideoWatchedSuccessCallback = std::move(successCallback);
    rewardedVideoWatchedFailedCallback = std::move(failedCallback);
    AdService()->ShowRewardedAd(androidAdUnitId);
}

bool MediationAdManager::IsRewardedVideoReady() const {
    const device::RewardedVideos* service = AdService();
    return service && service->IsRewardedAdReady(androidAdUnitId);
}

void MediationAdManager::ClearListeners() {
    rewardedVideoWatchedSuccessCallback = nullptr;
    rewardedVideoWatchedFailedCallback = nullptr;
}

void MediationAdManager::OnDestroyed() {
    device::RewardedVideos* service = AdService();
    if (!service)
        return;
    // Takes in the events joined in `Initialize` and in `InitializeRewardedAds`. An event newly
    // joined there belongs in this list too, as nothing else in this class leaves it.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &service->OnInitialized, &service->OnAdLoaded, &service->OnAdLoadFailed, &service->OnAdDisplayed,
             &service->OnAdClicked, &service->OnAdRevenuePaid, &service->OnAdHidden, &service->OnAdDisplayFailed,
             &service->OnAdReceivedReward})
        event->LeaveAll(this);
}

void MediationAdManager::OnInitialized() {
    InitializeRewardedAds();
}

void MediationAdManager::InitializeRewardedAds() {
    // Reached from the service's own event, so a service is taken to exist.
    device::RewardedVideos& service = *AdService();
    service.OnAdLoaded.Join(this, &MediationAdManager::OnRewardedAdLoaded);
    service.OnAdLoadFailed.Join(this, &MediationAdManager::OnRewardedAdLoadFailed);
    service.OnAdDisplayed.Join(this, &MediationAdManager::OnRewardedAdDisplayed);
    service.OnAdClicked.Join(this, &MediationAdManager::OnRewardedAdClicked);
    service.OnAdRevenuePaid.Join(this, &MediationAdManager::OnRewardedAdRevenuePaid);
    service.OnAdHidden.Join(this, &MediationAdManager::OnRewardedAdHidden);
    service.OnAdDisplayFailed.Join(this, &MediationAdManager::OnRewardedAdDisplayFailed);
    service.OnAdReceivedReward.Join(this, &MediationAdManager::OnRewardedAdReceivedReward);
    // Comes last, so that the outcome of this first load finds its listeners.
    LoadRewardedAd();
}

void MediationAdManager::LoadRewardedAd() const {
    if (device::RewardedVideos* service = AdService())
        service->LoadRewardedAd(androidAdUnitId);
}

Routine MediationAdManager::RetryLoad(float seconds) {
    co_await Seconds{seconds};
    LoadRewardedAd();
}

void MediationAdManager::OnRewardedAdLoaded(const std::string& unit) {
    // Starts the backoff over: the next failure waits 2 seconds again.
    if (unit == androidAdUnitId)
        retries = 0;
}

void MediationAdManager::OnRewardedAdLoadFailed(const std::string& unit, const std::string& /*error*/) {
    if (unit != androidAdUnitId)
        return;
    ++retries;
    // The count is raised first, so the waits run 2, 4, 8, 16, 32 and 64 seconds, and stay at 64
    // from the sixth failure on.
    StartRoutine(RetryLoad(std::exp2(static_cast<float>(std::min(maxBackoffExponent, retries)))));
}

void MediationAdManager::OnRewardedAdDisplayed(const std::string& unit) {
    if (unit != androidAdUnitId)
        return;
    RaiseAround(true);
    showingVideo = true;
}

void MediationAdManager::OnRewardedAdClicked(const std::string& /*unit*/) {}

void MediationAdManager::OnRewardedAdRevenuePaid(const std::string& /*unit*/) {}

void MediationAdManager::OnRewardedAdHidden(const std::string& unit) {
    if (unit != androidAdUnitId)
        return;
    // Both callbacks are taken out before one is called, so a late event cannot call them again.
    // After a reward they are already empty and `showingVideo` is false, which leaves only the
    // next load to do.
    FailedCallback failed = std::exchange(rewardedVideoWatchedFailedCallback, nullptr);
    rewardedVideoWatchedSuccessCallback = nullptr;
    if (showingVideo) {
        // Closed before its reward: game time runs again, and the caller hears that nothing came.
        RaiseAround(false);
        // Cleared before the callback, which therefore sees `ShowingVideo()` as false.
        showingVideo = false;
        if (failed)
            failed(std::string(AD_CLOSED_WITHOUT_REWARD_ERROR_MESSAGE));
    }
    LoadRewardedAd();
}

void MediationAdManager::OnRewardedAdDisplayFailed(const std::string& unit, const std::string& /*error*/) {
    if (unit != androidAdUnitId)
        return;
    // No event is raised around this failure, because the one before a video comes only with its
    // display.
    if (FailedCallback failed = std::exchange(rewardedVideoWatchedFailedCallback, nullptr))
        failed(std::string(AD_FAILED_TO_DISPLAY_ERROR_MESSAGE));
    rewardedVideoWatchedSuccessCallback = nullptr;
    LoadRewardedAd();
}

void MediationAdManager::OnRewardedAdReceivedReward(const std::string& unit) {
    if (unit != androidAdUnitId)
        return;
    // Emptying both callbacks first means that the closing of the video, which follows, cannot
    // report a failure for a reward already given.
    SuccessCallback success = std::exchange(rewardedVideoWatchedSuccessCallback, nullptr);
    rewardedVideoWatchedFailedCallback = nullptr;
    if (success)
        success();
    // A reward that straggles in after its video closed must not set game time running again.
    if (std::exchange(showingVideo, false))
        RaiseAround(false);
}

} // namespace vetora
