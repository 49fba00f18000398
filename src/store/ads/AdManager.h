#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// The rewarded-video service. There is none until the store's videos arrive, and then no video is ever ready.
class AdManager final : public Component {
public:
    static inline Ref<AdManager> Instance;

    static bool IsRewardedVideoAdAvailable() { return false; }
};

} // namespace vetora
