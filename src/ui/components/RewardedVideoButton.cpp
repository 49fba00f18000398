/*
 * Holds one state and shows the object that belongs to it. When the feature is not running the
 * button waits for a video, and OnFrame() moves it on to free once the ad manager reports one.
 */
#include "ui/components/RewardedVideoButton.h"

#include "engine/scene/Object.h"
#include "store/ads/AdManager.h"

namespace vetora {

using State = RewardedVideoButtonState;

void RewardedVideoButton::SetFeatureActive(bool active, const std::string& txt) {
    if (active) {
        SetState(State::featureActive);
        if (txtFeatureActive)
            txtFeatureActive->SetText(txt);
    } else {
        // Without an ad manager there is no video to wait for. OnFrame() never leaves the full
        // state.
        SetState(AdManager::Instance ? State::waiting : State::full);
    }
}

void RewardedVideoButton::SetState(State newState) {
    current = newState;
    // Visits each look on every change, so the call that switches on the new one also switches off
    // the old.
    const auto show = [this](const Ref<Object>& look, State when) {
        if (look)
            look->SetActive(current == when);
    };
    show(objButtonFree, State::free);
    show(objButtonFull, State::full);
    show(objFeatureActive, State::featureActive);
    show(objButtonWaitingForVideo, State::waiting);
}

bool RewardedVideoButton::IsButtonActive() const {
    return current == State::free || current == State::full || current == State::waiting;
}

void RewardedVideoButton::OnFrame() {
    if ((current == State::free || current == State::waiting) && AdManager::Instance &&
        AdManager::IsRewardedVideoAdAvailable() && current != State::free)
        SetState(State::free);
}

} // namespace vetora
