#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace vetora::Store {

/// One thing that a bundle hands out, by the store id of whoever owns such things.
struct BundleContent {
    std::string id;
    int amount = 0;
    VETORA_RECORD(BundleContent, id, amount)
};

/// What a purchase brings: things, and coins and diamonds that are credited at once.
struct Contents {
    std::vector<BundleContent> items;
    /// The store screens' concern; the store itself ignores it.
    bool hideIfContentPurchased = true;
    int coins = 0;
    int diamonds = 0;
    VETORA_RECORD(Contents, items, hideIfContentPurchased, coins, diamonds)
};

} // namespace vetora::Store
