// The store's record in the preferences, which the player's device may hold in any state.

#include "store/record/StoreRecord.h"

#include "FuzzInput.h"

#include <algorithm>

using namespace vetora;
using Store::StoreRecord;

namespace {

std::vector<std::string> WithoutEmpty(std::vector<std::string> ids) {
    std::erase(ids, std::string());
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = StoreRecord::Parse(std::string(AsText(data, size)));
    const auto* record = std::get_if<StoreRecord>(&read);
    if (!record)
        return 0;
    Require(record->coins >= 0 && record->diamonds >= 0);
    // What the store writes back must read as the same balance and the same ids.
    const auto again = StoreRecord::Parse(record->ToText());
    const auto* reread = std::get_if<StoreRecord>(&again);
    Require(reread && reread->coins == record->coins && reread->diamonds == record->diamonds &&
            reread->knownIDs == record->knownIDs &&
            WithoutEmpty(reread->purchasedProducts) == WithoutEmpty(record->purchasedProducts));
    return 0;
}
