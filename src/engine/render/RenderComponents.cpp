#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera");
    registry.AddAssetKind<Material>();
}

} // namespace vetora
