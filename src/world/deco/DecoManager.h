#pragma once

#include <string>

namespace vetora {

/// The decoration catalogue and stock. Until it exists a decoration goes nowhere.
class DecoManager {
public:
    static void AddItemAndPresent(const std::string& /*id*/) {}
};

} // namespace vetora
