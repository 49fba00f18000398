#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// Marks a helper's row of the report's helpers tab; it does nothing itself.
class ReportHelpersEntry final : public Component {};

} // namespace vetora
