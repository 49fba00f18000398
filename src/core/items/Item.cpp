/*
 * Checks an item's feeding class against the list of classes a patient has.
 */
#include "core/items/Item.h"

#include <algorithm>

namespace vetora {

bool Item::IsForAnimal(std::span<const FeedingClass> feeding) const {
    return feedingType == FeedingClass::none || std::ranges::find(feeding, feedingType) != feeding.end();
}

} // namespace vetora
