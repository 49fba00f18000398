#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// After how many steps the chart names the disease instead of a suspicion. A preventive one is never diagnosed.
VETORA_ENUM(DiagnosisType, diagnosisAfterFirstTherapy, preventive, diagnosisAfterTherapy2, diagnosisAfterTherapy3,
            diagnosisAfterTherapy4, diagnosisAfterTherapy5);

} // namespace vetora
