/*
 * Enters the toolkit's types into the registry it is handed, under texts that equal their class
 * names. Components go in through `Add`. The popup needs two more entries: its button handler as a
 * named action, and its hide notifier as a behaviour.
 */
#include "platform/toolkit/ToolkitComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/toolkit/ImportPopup.h"
#include "platform/toolkit/Markers.h"
#include "platform/toolkit/NewsRemover.h"
#include "platform/toolkit/Notifier.h"
#include "platform/toolkit/ScreenFitAndFill.h"
#include "platform/toolkit/Snowglobe.h"

namespace vetora {

void RegisterToolkitComponents(ComponentRegistry& registry) {
    registry.Add<DisableOnStart>("DisableOnStart");
    registry.Add<DontDestroy>("DontDestroy");
    registry.Add<HINT>("HINT");
    registry.Add<ImportPopup>("ImportPopup");
    // The action is entered by its bare method name, without the class.
    registry.AddAction("OnButton", &ImportPopup::OnButton);
    // This one derives from `StateBehaviour`, not from `Component`, and so does not go through
    // `Add`.
    registry.AddBehaviour<ImportPopupHideNotifier>("ImportPopupHideNotifier");
    registry.Add<NewsRemover>("NewsRemover");
    registry.Add<Notifier>("Notifier");
    registry.Add<OneInstance>("OneInstance");
    registry.Add<PlatformDependentDisabler>("PlatformDependentDisabler");
    registry.Add<RewardedVideos>("RewardedVideos");
    registry.Add<ScreenFitAndFill>("ScreenFitAndFill");
    registry.Add<Snowglobe>("Snowglobe");
}

} // namespace vetora
