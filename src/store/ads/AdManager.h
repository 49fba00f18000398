#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace vetora {

/// The one way to rewarded videos.
class AdManager final : public Component {
public:
    static inline Ref<AdManager> Instance;

    /// Around a video on screen.
    Event<> OnBeforeRewardedVideoShow;
    Event<> OnAfterRewardedVideoShow;

private:
    void OnCreated() override {
        if (!Instance)
            Instance = this;
    }
};

} // namespace vetora
