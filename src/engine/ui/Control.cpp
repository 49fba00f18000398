/*
 * Decides whether a control answers input and which tint it shows; a lock on a `Group` affects
 * only the first.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Object.h"
#include "engine/ui/Element.h"
#include "engine/ui/Group.h"

namespace vetora {
namespace {

constexpr Color dimmed{0.78F, 0.76F, 0.76F, 0.6F};

} // namespace

bool Control::TakesInput() const {
    // Starts at the object itself, so a `Group` beside the control locks it too.
    for (const Object* above = &GetObject(); above; above = above->Parent())
        if (const Group* group = Element(*above).group; group && !group->IsInteractable())
            return false;
    return interactable;
}

Control::Look Control::CurrentLook() const {
    return {interactable ? Color{} : dimmed};
}

} // namespace vetora
