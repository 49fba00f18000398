#pragma once

#include "engine/base/Fields.h"
#include "progression/lexicon/LexiconEntryInfo.h"

#include <string>
#include <vector>

namespace vetora {

/// A page of the lexicon, such as the animals or the diseases.
struct LexiconCategory {
    std::string id;
    std::string locaID;
    /// Offered to the owners of store items once every entry is unlocked; may be empty.
    std::string unlockOnComplete;
    std::vector<LexiconEntryInfo> entries;
    /// The completion unlock has been given.
    bool unlocked = false;

    VETORA_RECORD(LexiconCategory, id, locaID, unlockOnComplete, entries, unlocked)
};

} // namespace vetora
