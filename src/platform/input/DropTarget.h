#pragma once

#include "engine/scene/Component.h"

namespace vetora {

VETORA_ENUM(DropTargetType, undef, none, all, inventory, animal, food, water, clean, stamp, head, rear);

/// Marks a zone on which an item from the item bar may be dropped.
class DropTarget final : public Component {
public:
    DropTargetType type = DropTargetType::undef;

    VETORA_FIELDS(Component, type)
};

} // namespace vetora
