/*
 * Registers the four concrete input components, each under the name of its class. The bases
 * `IClickable` and `IClickTarget` are not registered here themselves.
 */
#include "platform/input/InputComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "platform/input/ClickTarget.h"
#include "platform/input/Clickable.h"
#include "platform/input/DropTarget.h"
#include "platform/input/SceneInput.h"

namespace vetora {

void RegisterInputComponents(ComponentRegistry& registry) {
    registry.Add<ClickTarget>("ClickTarget");
    registry.Add<Clickable>("Clickable");
    registry.Add<DropTarget>("DropTarget");
    registry.Add<SceneInput>("SceneInput");
}

} // namespace vetora
