#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void DeclareComponentOrder(ComponentRegistry& registry) {
    const std::vector<std::string_view> first{"Date", "LocaManager", "FontManager", "NotificationManager", "Game"};
    const std::vector<std::string_view> last{};
    registry.SetOrder(first, last);
}

} // namespace vetora
