#pragma once

#include "core/diseases/TherapyID.h"
#include "engine/scene/Component.h"

namespace vetora {

/// The base of every treatment minigame.
class IMinigame : public Component {
public:
    /// The step being played.
    TherapyID therapy = TherapyID::undef;
};

} // namespace vetora
