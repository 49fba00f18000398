#pragma once

#include "engine/base/Fields.h"

namespace vetora {

/// The minigames' part of the save document.
struct MinigameSaveData {
    /// The examination shows the icons of the body's areas.
    bool showExaminationPoints = true;

    VETORA_RECORD(MinigameSaveData, showExaminationPoints)
};

} // namespace vetora
