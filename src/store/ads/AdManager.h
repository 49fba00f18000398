#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace vetora {

/// The rewarded-video service. There is none until the store's videos arrive, and then no video is ever ready.
class AdManager final : public Component {
public:
    static inline Ref<AdManager> Instance;

    /// Around a video on screen.
    Event<> OnBeforeRewardedVideoShow;
    Event<> OnAfterRewardedVideoShow;

    static bool IsRewardedVideoAdAvailable() { return false; }
    bool ShowingVideo() const { return false; }

private:
    void OnCreated() override {
        if (!Instance)
            Instance = this;
    }
};

} // namespace vetora
