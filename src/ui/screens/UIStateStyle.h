#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// How a switch between states is made.
/// - `standard`: the old groups hide, and the new ones show once the last has finished hiding.
/// - `instant`: both at once, without animation.
/// - `additive`: the new groups show and nothing hides; refused while another switch is pending.
/// - `crossfade`: the hides and the shows start together.
VETORA_ENUM(UIStateStyle, standard, instant, additive, crossfade);

} // namespace vetora
