#pragma once

#include "engine/base/Fields.h"

#include <string>

namespace vetora::Store {

/// The product ids in each device's store. Only the one of this device counts.
struct SkuData {
    std::string skuApple;
    std::string skuAmazon;
    std::string skuGoogle;
    std::string skuWindows;
    VETORA_RECORD(SkuData, skuApple, skuAmazon, skuGoogle, skuWindows)

    const std::string& GetID() const { return skuGoogle; }
};

} // namespace vetora::Store
