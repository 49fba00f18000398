#pragma once

#include "engine/scene/Object.h"
#include "minigames/MinigameDataset.h"

namespace vetora {

/// What the ultrasound shows for one symptom of patients of a class: the monitor's picture, turned by its own offset;
/// `dockingPosition` is the place of the marker that the probe docks at.
struct UltrasonicDataset : MinigameDataset {
    /// Carries the picture's flipbook.
    Ref<Object> targetObject;
    /// The picture stands upright when the probe's direction is its negative.
    float direction = 0;

    static constexpr std::string_view recordName = "UltrasonicDataset";
    template <class List>
    void ListFields(List& fieldList) {
        fieldList.Add("targetObject, direction", targetObject, direction);
        MinigameDataset::ListFields(fieldList);
    }
};

} // namespace vetora
