/*
 * Enters the platform services' components, and the notification manager with them, into the
 * registry it is handed. Each goes in under a text that equals its class name. That text is a
 * literal of its own, so renaming a class leaves the registered name as it was.
 */
#include "platform/services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/services/ConditionalActive.h"
#include "platform/services/Date.h"
#include "platform/services/DeepLinkChecker.h"
#include "platform/services/OnlineTester.h"
#include "platform/services/OptionsMenu.h"
#include "platform/services/OptionsMenuUI.h"
#include "platform/services/WaitingForObb.h"

namespace vetora {

void RegisterServiceComponents(ComponentRegistry& registry) {
    registry.Add<ConditionalActive>("ConditionalActive");
    registry.Add<Date>("Date");
    registry.Add<DeepLinkChecker>("DeepLinkChecker");
    registry.Add<NotificationManager>("NotificationManager");
    registry.Add<OnlineTester>("OnlineTester");
    registry.Add<OptionsMenu>("OptionsMenu");
    registry.Add<OptionsMenuUI>("OptionsMenuUI");
    registry.Add<WaitingForObb>("WaitingForObb");
}

} // namespace vetora
