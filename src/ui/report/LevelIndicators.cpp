/*
 * Switches a level's objects on or off by comparing its own level with the current one. Each
 * method acts on one outcome only, so a full refresh needs both.
 */
#include "ui/report/LevelIndicators.h"

#include "engine/scene/Object.h"

namespace vetora {
namespace {

void SetAll(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace

// Where indicators share an object, all of them must deactivate before one activates, or a later
// call switches the shared object off again.
void LevelIndicators::DeactivateLevelObjects(int currentLevel) const {
    if (level != currentLevel)
        SetAll(objects, false);
}

void LevelIndicators::ActivateLevelObjects(int currentLevel) const {
    if (level == currentLevel)
        SetAll(objects, true);
}

} // namespace vetora
