#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// How a value travels from one place to the next. `in`, `out` and `inOut` are quadratic, `smooth` is half a sine
/// wave, and `step` stays put until the very end. The `Back` ones and `elastic` overshoot.
VETORA_ENUM(Ease, linear, step, smooth, in, out, inOut, inCubic, outCubic, inBack, outBack, elastic, bounce);

/// How much of the way is done after the share `t` of the time. Exactly 0 and 1 at the ends and beyond.
float Eased(Ease ease, float t);

} // namespace vetora
