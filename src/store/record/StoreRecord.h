#pragma once

#include <string>
#include <variant>
#include <vector>

namespace vetora::Store {

/// The store's record in the preferences: "1;coins;diamonds;known ids;;purchased ids", each id followed by "|".
struct StoreRecord {
    /// Why nothing could be read. A damaged record deserves a copy before it is overwritten.
    struct Refusal {
        std::string reason;
        bool damaged = false;
    };

    int coins = 0;
    int diamonds = 0;
    std::vector<std::string> knownIDs;
    /// As stored, with the empty pieces; the reader decides what they mean.
    std::vector<std::string> purchasedProducts;

    std::string ToText() const;
    /// A negative balance reads as 0.
    static std::variant<StoreRecord, Refusal> Parse(const std::string& text);
};

} // namespace vetora::Store
