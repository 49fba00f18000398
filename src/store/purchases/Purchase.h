#pragma once

#include <cstdint>
#include <string>

namespace vetora::Store {

/// The fields of a device's purchase receipt. Nothing reads receipts yet, so the text is not taken apart.
struct Purchase {
    explicit Purchase(const std::string& /*json*/) {}

    std::string ItemType;
    std::string OrderId;
    std::string PackageName;
    std::string Sku;
    std::int64_t PurchaseTime = 0;
    int PurchaseState = 0;
    std::string DeveloperPayload;
    std::string Token;
    std::string OriginalJson;
    std::string Signature;
    std::string AppstoreName;
    std::string Receipt;
};

} // namespace vetora::Store
