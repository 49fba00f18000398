/*
 * Works out what a day gives from its pools or decoration list. The rotation index comes from the
 * caller, and one outside the pools or list yields an empty result instead of an access out of
 * bounds.
 */
#include "progression/daily/DailyRewardContent.h"

#include "progression/daily/DailyRewardChance.h"

#include <algorithm>

namespace vetora {

namespace {

bool Within(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

} // namespace

std::vector<ItemVariation> DailyRewardContent::GetItems(int variationPoolIndex) const {
    if (!Within(variationPoolIndex, itemPools.size()))
        return {};
    std::vector<ItemVariation> items = itemPools[static_cast<std::size_t>(variationPoolIndex)].variations;
    // Random items go until numItems are left: 5 in the pool and 3 wanted means two erasures. The
    // pool itself is unchanged, since items is a copy.
    while (static_cast<int>(items.size()) > numItems)
        items.erase(items.begin() + DailyRewardChance::Range(0, static_cast<int>(items.size())));
    return items;
}

int DailyRewardContent::CountItems(int variationPoolIndex) const {
    if (!Within(variationPoolIndex, itemPools.size()))
        return 0;
    const int size = static_cast<int>(itemPools[static_cast<std::size_t>(variationPoolIndex)].variations.size());
    return std::clamp(numItems, 0, size);
}

int DailyRewardContent::GetModifiedRotationIndex(int currentRotationIndex) const {
    if (type == DailyRewardType::Decoration) {
        const int last = static_cast<int>(decoItems.size()) - 1;
        // With three decorations the index runs 0, 1, 2, -1 and then stays at -1.
        return currentRotationIndex < 0 || currentRotationIndex >= last ? -1 : currentRotationIndex + 1;
    }
    const int pools = static_cast<int>(itemPools.size());
    if (pools == 0)
        return currentRotationIndex + 1;
    // A damaged record may hold any number; the next pool is always one that exists.
    const auto next = (static_cast<long long>(currentRotationIndex) + 1) % pools;
    // C++ keeps the sign in %: with 3 pools, -5 gives -4 % 3 = -1, which becomes 2.
    return static_cast<int>(next < 0 ? next + pools : next);
}

std::string DailyRewardContent::GetDecoItemID(int decoIndex) const {
    return Within(decoIndex, decoItems.size()) ? decoItems[static_cast<std::size_t>(decoIndex)] : std::string();
}

} // namespace vetora
