#pragma once

#include <string>

namespace vetora::Store {

/// How the store presents one of its items.
struct ItemPresentationInfo {
    std::string id;
    std::string storeId;
    /// The machine that an animal plays in its preview.
    std::string previewControllerName;
    /// The presentation set that shows it.
    std::string studioSet;
};

} // namespace vetora::Store
