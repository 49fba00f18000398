#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "progression/events/EventButton.h"
#include "progression/events/EventButtons.h"
#include "progression/photo/PhotoPerspective.h"
#include "progression/photo/PhotoStudio.h"

namespace vetora {

void RegisterProgressionComponents(ComponentRegistry& registry) {
    registry.Add<EventButton>("EventButton");
    registry.AddAction("OnClick", &EventButton::OnClick);
    registry.Add<EventButtons>("EventButtons");
    registry.Add<Photography::PhotoPerspective>("PhotoPerspective");
    registry.Add<Photography::PhotoStudio>("PhotoStudio");
}

} // namespace vetora
