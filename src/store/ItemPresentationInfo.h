#pragma once

#include "engine/base/Fields.h"

#include <string>

namespace vetora::Store {

/// How the store presents one of its items.
struct ItemPresentationInfo {
    std::string id;
    std::string locaId;
    /// The machine that an animal plays in its preview.
    std::string previewControllerName;
    /// The presentation set that shows it.
    std::string studioSet = "set01";
    /// The look that the announcement of a new certificate shows.
    int variationInPurchasePopup = 0;
    /// The catalogue id; empty when it equals `id`.
    std::string storeId;
    VETORA_RECORD(ItemPresentationInfo, id, locaId, previewControllerName, studioSet, variationInPurchasePopup, storeId)
};

} // namespace vetora::Store
