#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace vetora {

class Object;

/// What a room row of the report shows at one level of the room.
struct LevelIndicators {
    std::string label;
    int level = 0;
    std::vector<Ref<Object>> objects;

    VETORA_RECORD(LevelIndicators, label, level, objects)

    /// Hides the objects unless the room is at this level.
    void DeactivateLevelObjects(int currentLevel) const;
    /// Shows the objects if the room is at this level.
    void ActivateLevelObjects(int currentLevel) const;
};

} // namespace vetora
