#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// The markers on a patient's body that minigames address. Until they exist a patient has none.
class AnimalObjects final : public Component {};

} // namespace vetora
