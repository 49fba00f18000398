#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace vetora {

class Routine;

/// The work with one ad service behind `AdManager`.
class SubAdManager : public Component {
public:
    using SuccessCallback = std::function<void()>;
    using FailedCallback = std::function<void(const std::string&)>;

    bool ShowingVideo() const { return showingVideo; }

    /// Runs over several frames.
    virtual Routine Initialize() = 0;
    /// Exactly one of the callbacks is called, now or later.
    virtual void ShowRewardedVideoAd(SuccessCallback successCallback, FailedCallback failedCallback) = 0;
    virtual bool IsRewardedVideoReady() const = 0;

protected:
    bool showingVideo = false;
};

} // namespace vetora
