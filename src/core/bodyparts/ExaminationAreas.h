#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// The places of a patient's body that the examination can tap. Until they exist a patient has none.
class ExaminationAreas final : public Component {};

} // namespace vetora
