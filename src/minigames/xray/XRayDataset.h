#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"
#include "minigames/MinigameDataset.h"

namespace vetora {

/// What the x-ray shows of one condition of patients of a class: the photo, and the place to x-ray.
struct XRayDataset : MinigameDataset {
    Asset<Sprite> photo;
    /// The position of the patient's `xRayPosition` marker that must lie under the sensor.
    AnimalObjectPosition targetPosition = AnimalObjectPosition::undef;

    VETORA_DERIVED_RECORD(XRayDataset, MinigameDataset, photo, targetPosition)
};

} // namespace vetora
