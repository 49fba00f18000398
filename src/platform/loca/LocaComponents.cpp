/*
 * Registers the text and font components by name. `IText` is registered beside the classes that
 * derive from it, so it can also be used alone, to set just a font.
 */
#include "platform/loca/LocaComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "platform/loca/LocaImage.h"
#include "platform/loca/LocaManager.h"
#include "platform/loca/LocaText.h"
#include "platform/loca/VersionText.h"

namespace vetora {

void RegisterLocaComponents(ComponentRegistry& registry) {
    registry.Add<LocaManager>("LocaManager");
    registry.Add<FontManager>("FontManager");
    registry.Add<IText>("IText");
    registry.Add<LocaText>("LocaText");
    registry.Add<VersionText>("VersionText");
    registry.Add<LocaImage>("LocaImage");
}

} // namespace vetora
