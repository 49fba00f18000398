#pragma once

#include "engine/base/Fields.h"

namespace vetora {

/// The minigames' part of the save document.
struct MinigameSaveData {
    /// The examination shows the icons of the body's areas; a new game sets it, a record that lacks it hides them.
    bool showExaminationPoints = false;

    VETORA_RECORD(MinigameSaveData, showExaminationPoints)
};

} // namespace vetora
