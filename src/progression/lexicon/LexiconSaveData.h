#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace vetora {

/// The lexicon's marks as the save document keeps them.
struct LexiconSaveData {
    std::vector<std::string> unlockedEntries;
    /// The categories whose completion unlock was given.
    std::vector<std::string> unlockedCategories;
    /// Unlocked entries that the player has not seen yet.
    std::vector<std::string> unseenEntries;

    void Add(const LexiconSaveData& other) {
        unlockedEntries.insert(unlockedEntries.end(), other.unlockedEntries.begin(), other.unlockedEntries.end());
        unlockedCategories.insert(unlockedCategories.end(), other.unlockedCategories.begin(),
                                  other.unlockedCategories.end());
        unseenEntries.insert(unseenEntries.end(), other.unseenEntries.begin(), other.unseenEntries.end());
    }

    VETORA_RECORD(LexiconSaveData, unlockedEntries, unlockedCategories, unseenEntries)
};

} // namespace vetora
