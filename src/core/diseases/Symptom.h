#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a disease shows on a patient. Only the healthy look exists yet.
VETORA_ENUM(Symptom, none);

} // namespace vetora
