/*
 * Passes the frame's step on to the listeners of game time while the speed is above 0. The speed
 * is one static value, which the video callbacks joined at start switch between 0 and 1.
 */
#include "core/time/Timer.h"

#include "engine/scene/Time.h"
#include "store/ads/AdManager.h"

namespace vetora {

void Timer::OnCreated() {
    SetTimeStopped(true);
}

void Timer::OnStarted() {
    if (!AdManager::Instance)
        return;
    AdManager::Instance->OnBeforeRewardedVideoShow.Join(this, &Timer::OnVideoShows);
    AdManager::Instance->OnAfterRewardedVideoShow.Join(this, &Timer::OnVideoEnded);
}

void Timer::OnDisabled() {
    if (!AdManager::Instance)
        return;
    AdManager::Instance->OnBeforeRewardedVideoShow.Leave(this, &Timer::OnVideoShows);
    AdManager::Instance->OnAfterRewardedVideoShow.Leave(this, &Timer::OnVideoEnded);
}

void Timer::OnFrame() {
    if (TimeStopped())
        return;
    preUpdate.Raise();
    // Still raised if a `preUpdate` listener stops time, as the stop is tested once per frame.
    onUpdate.Raise(Time::Delta());
}

} // namespace vetora
