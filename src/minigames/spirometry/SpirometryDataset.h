#pragma once

#include "engine/animation/Clip.h"
#include "engine/base/Fields.h"
#include "engine/content/Asset.h"

namespace vetora {

/// One reading of weak lungs: how the ball rises, and the level that it shows on the slider's scale.
struct SpirometryDataset {
    Asset<Clip> clip;
    /// From 0 to 1.
    float value = 0;

    VETORA_RECORD(SpirometryDataset, clip, value)
};

} // namespace vetora
