#pragma once

#include "engine/scene/Component.h"
#include "world/deco/DecoType.h"

namespace vetora {

/// Marks a part of a slot: a curtain, a wall, a flap, a machine's moving part.
class SpecialObject final : public Component {
public:
    SpecialObjectType type = SpecialObjectType::undef;

    VETORA_FIELDS(Component, type)
};

/// Marks a room as special; carries nothing.
class SpecialRoom final : public Component {};

} // namespace vetora
