#pragma once

#include "core/body/AnimalObjectPosition.h"
#include "core/items/ItemType.h"
#include "engine/base/Fields.h"
#include "engine/content/Asset.h"
#include "engine/scene/Template.h"

namespace vetora {

/// What the examination finds at one place of the body, and the instrument it needs there.
struct ExaminationPosition {
    AnimalObjectPosition position = AnimalObjectPosition::undef;
    /// The effect shown when the place is examined.
    Asset<Template> examinationSuccessPrefab;
    /// `none` shows the effect at a tap; any other offers that item first.
    ItemType item = ItemType::none;

    VETORA_RECORD(ExaminationPosition, position, examinationSuccessPrefab, item)
};

} // namespace vetora
