#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace vetora::Store {

/// How the store presents one of its items.
struct ItemPresentationInfo {
    std::string id;
    Asset<Sprite> icon;
    std::string locaId;
    /// The machine that an animal plays in its preview.
    std::string previewControllerName;
    /// The presentation set that shows it.
    std::string studioSet;
    /// The catalogue id; empty when it equals `id`.
    std::string storeId;

    /// The catalogue id, which is the presentation id unless another is given.
    const std::string& GetStoreId() const { return storeId.empty() ? id : storeId; }
};

} // namespace vetora::Store
