#pragma once

#include "engine/scene/Component.h"

namespace vetora::StoreUI {

/// What every entry of the store screen has.
class IngameStoreBaseEntry : public Component {
public:
    /// A large entry fills a container alone.
    bool isLarge = false;

    VETORA_FIELDS(Component, isLarge)

public:
    bool isNew = false;
};

} // namespace vetora::StoreUI
