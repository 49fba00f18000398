#pragma once

#include "engine/animation/Machine.h"

namespace vetora {

/// Throws `ContentError`.
Machine ReadMachine(const Node& description);

} // namespace vetora
