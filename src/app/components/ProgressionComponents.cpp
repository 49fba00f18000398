#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "progression/events/EventButton.h"
#include "progression/events/EventButtons.h"

namespace vetora {

void RegisterProgressionComponents(ComponentRegistry& registry) {
    registry.Add<EventButton>("EventButton");
    registry.AddAction("OnClick", &EventButton::OnClick);
    registry.Add<EventButtons>("EventButtons");
}

} // namespace vetora
