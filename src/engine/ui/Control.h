#pragma once

#include "engine/base/Color.h"
#include "engine/ui/HitArea.h"

namespace vetora {

/// Base of what the player operates.
class Control : public HitArea {
public:
    /// How the object and all below it are drawn. It moves nothing, so it gets in the way of no clip and no finger.
    struct Look {
        Color tint;
        /// About the middle of the rectangle.
        Vec2 scale{1};
    };

    /// If not, it is dimmed, and stops fingers without answering them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    /// Interactable, and not locked by a `Group` above.
    bool TakesInput() const;

    virtual Look CurrentLook() const;

protected:
    Control() : HitArea(Role::control) {}

private:
    bool interactable = true;

    VETORA_FIELDS(HitArea, interactable)
};

} // namespace vetora
