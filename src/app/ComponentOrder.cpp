#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void DeclareComponentOrder(ComponentRegistry& registry) {
    // The disease tables are built before anything that makes a patient.
    const std::vector<std::string_view> first{"Date", "LocaManager", "FontManager", "NotificationManager",
                                              "Game", "Diseases"};
    const std::vector<std::string_view> last{};
    registry.SetOrder(first, last);
}

} // namespace vetora
