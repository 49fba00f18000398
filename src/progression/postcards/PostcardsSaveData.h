#pragma once

#include "engine/base/Fields.h"

#include <vector>

namespace vetora {

/// The postcards that the player has earned. A postcard's id is the id of the patient that left it.
struct PostcardsSaveData {
    /// Never lowered, not even when a picture is lost: it is what makes the next postcard rarer.
    int postcardsTotal = 0;
    /// Kept in the record for older saves; nothing uses them.
    int idPending = 0;
    float counterPending = 0;
    /// Newest first.
    std::vector<int> postcards;
    /// Those whose coins wait to be collected, newest first.
    std::vector<int> uncollected;

    VETORA_RECORD(PostcardsSaveData, postcardsTotal, idPending, counterPending, postcards, uncollected)
};

} // namespace vetora
