#pragma once

#include <string>

namespace vetora {

/// Generates the patients.
class AnimalFactory {
public:
    /// The species last offered as a preview.
    static inline std::string lastUnpurchasedStoreId;
};

} // namespace vetora
