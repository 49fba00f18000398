/*
 * Writes the store's record as text and reads it back. ToText and Parse must agree on the
 * sections: the fifth is written empty and skipped on reading.
 */
#include "store/record/StoreRecord.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace vetora::Store {
namespace {

// The ids "a" and "b" become "a|b|". Nothing is escaped, so an id must contain neither "|" nor
// ";".
std::string JoinIds(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids)
        text += id + "|";
    return text;
}

} // namespace

std::string StoreRecord::ToText() const {
    return fmt::format("1;{};{};{};;{}", coins, diamonds, JoinIds(knownIDs), JoinIds(purchasedProducts));
}

std::variant<StoreRecord, StoreRecord::Refusal> StoreRecord::Parse(const std::string& text) {
    if (text.empty())
        return Refusal{"IngameStore.Load: data empty"};
    const std::vector<std::string_view> parts = Split(text, ';');
    if (parts.size() < 5)
        return Refusal{fmt::format("IngameStore.Load: data only has {} sections!", parts.size())};
    const auto version = ParseInt(parts[0]);
    const auto coins = ParseInt(parts[1]);
    const auto diamonds = ParseInt(parts[2]);
    // Tested before the unreadable numbers, so a version of 0 is refused without the damaged mark
    // even if the coins are unreadable.
    if (version && *version < 1)
        return Refusal{fmt::format("IngameStore.Load: version is {}", *version)};
    if (!version || !coins || !diamonds)
        return Refusal{"IngameStore.Load: the version, coins or diamonds are no whole number", true};
    StoreRecord record{.coins = std::max(*coins, 0), .diamonds = std::max(*diamonds, 0)};
    for (const std::string_view id : Split(parts[3], '|'))
        if (!id.empty())
            record.knownIDs.emplace_back(id);
    // Five sections are enough for a record; without a sixth the purchased ids stay empty.
    if (parts.size() > 5)
        for (const std::string_view id : Split(parts[5], '|'))
            record.purchasedProducts.emplace_back(id);
    return record;
}

} // namespace vetora::Store
