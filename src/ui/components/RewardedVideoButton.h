#pragma once

#include "engine/ui/Text.h"
#include "ui/components/RewardedVideoButtonState.h"

namespace vetora {

/// The look of a button that plays a rewarded video: free to watch, no video to be had, waiting for one, or the
/// feature it grants already running.
class RewardedVideoButton final : public Component {
public:
    Ref<Object> objButtonFree;
    Ref<Object> objButtonFull;
    Ref<Object> objButtonWaitingForVideo;
    Ref<Object> objFeatureActive;
    Ref<Text> txtFeatureActive;

    VETORA_FIELDS(Component, objButtonFree, objButtonFull, objButtonWaitingForVideo, objFeatureActive, txtFeatureActive)

public:
    RewardedVideoButtonState state() const { return current; }
    void SetFeatureActive(bool active, const std::string& txt);
    /// Shows the one look that fits; `undef` and `disabled` show none.
    void SetState(RewardedVideoButtonState newState);
    void Disable() { SetState(RewardedVideoButtonState::disabled); }
    void Reset() { SetState(RewardedVideoButtonState::undef); }
    bool IsButtonActive() const;

private:
    void OnStarted() override { SetFeatureActive(false, ""); }
    void OnFrame() override;

    RewardedVideoButtonState current = RewardedVideoButtonState::undef;
};

} // namespace vetora
