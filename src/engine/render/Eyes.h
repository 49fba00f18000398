#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vetora {

/// The expression of the eyes of the model on the same object. Clips animate its fields.
class Eyes final : public Component {
public:
    /// 1 is asleep.
    float closed = 0;
    /// Shuts the lids on top of `closed`, so that blinking can run beside any other clip.
    float blink = 0;
    /// From -1, sad, to 1, glad.
    float mood = 0;
    /// Where the pupils point, each from -1 to 1: to the model's right, and up.
    float lookX = 0;
    float lookY = 0;

    /// As `eyeShader` takes it.
    Vec4 Pose() const { return {Lerp(Clamp01(closed), 1.F, blink), Clamp(mood, -1.F, 1.F), lookX, lookY}; }

    VETORA_FIELDS(Component, closed, blink, mood, lookX, lookY)
};

} // namespace vetora
