#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// Marks a helper's line of the report's overview; it does nothing itself.
class ReportOverviewHelperEntry final : public Component {};

} // namespace vetora
