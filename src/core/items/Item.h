#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace vetora {

/// An entry of the item catalogue.
struct Item {
    std::string storeID;
    Asset<Sprite> icon;
};

} // namespace vetora
