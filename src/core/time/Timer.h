#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace vetora {

/// Pumps game time: each frame in which it runs, `preUpdate` and then `onUpdate` with the frame's step.
class Timer final : public Component {
public:
    static inline float speed = 0;
    static inline Event<> preUpdate;
    static inline Event<float> onUpdate;

    static bool timeStopped() { return speed <= 0; }
    static void timeStopped(bool stopped) { speed = stopped ? 0.F : 1.F; }
};

} // namespace vetora
