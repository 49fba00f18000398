#pragma once

#include "device/RewardedVideos.h"
#include "engine/base/Enum.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace vetora::device {

/// Rewarded videos on a computer: no ad is shown, but a labelled placeholder of a few seconds from the template
/// `device/rewarded_video`, which says what it is, counts down and then offers its close button. Closing it early
/// gives no reward. Loads take a while, and each of the service's failures can be switched on, so that a test can
/// show that the game copes.
class VideoStandIn final : public RewardedVideos {
public:
    static constexpr std::string_view placeholderTemplate = "device/rewarded_video";

    VETORA_NESTED_ENUM(Failure, none, notReady, loadFails, displayFails, closedWithoutReward);

    /// Seconds of device time until a load is answered, and until the placeholder may be closed with a reward.
    float loadSeconds = 0.5F;
    float videoSeconds = 3;

    void Initialize() override;
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady(std::string_view adUnitId) const override;
    void ShowRewardedAd(std::string_view adUnitId) override;

    /// `notReady` keeps every load pending; `loadFails` answers every load with a failure; `displayFails` fails each
    /// show; `closedWithoutReward` closes each video early. Set from the setting `rewarded_video_failure` too.
    void SetFailure(Failure failure) { failing = failure; }
    Failure GetFailure() const { return failing; }

    /// Moves loads and the running video on, and delivers the events of the previous frames.
    void Step(float seconds);
    /// Whether the placeholder is on screen.
    bool IsShowing() const { return showing; }
    /// What the placeholder's button does: close the video, with the reward once its time has run.
    void Close();

private:
    struct Load {
        std::string unit;
        float remaining = 0;
    };

    void Later(std::function<void()> event);
    void ShowPlaceholder();
    void UpdatePlaceholder() const;

    Failure failing = Failure::none;
    bool initialized = false;
    std::vector<Load> loads;
    std::vector<std::string> ready;
    std::vector<std::function<void()>> events;
    std::string showingUnit;
    bool showing = false;
    float watched = 0;
    Ref<Object> placeholder;
};

} // namespace vetora::device
