#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"
#include "ui/rewards/FlyingObjectType.h"

#include <string>

namespace vetora {

/// Flies rewards to their counters and credits them there.
class UIRewards {
public:
    /// Credits at once what is still flying.
    static void CollectAll() {}
    static void Add(FlyingObjectType /*type*/, int /*amount*/, Vec2 /*position*/) {}
    static void Add(FlyingObjectType /*type*/, const std::string& /*id*/, const Asset<Sprite>& /*icon*/, int /*amount*/,
                    Vec2 /*position*/) {}
};

} // namespace vetora
