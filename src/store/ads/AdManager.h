#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// The rewarded videos. Until they exist, there is no service and no video shows.
class AdManager final : public Component {
public:
    static inline Ref<AdManager> Instance;

    bool ShowingVideo() const { return false; }
};

} // namespace vetora
