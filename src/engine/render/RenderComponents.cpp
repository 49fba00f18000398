/*
 * Enters the render components and the material asset kind into a registry.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Eyes.h"
#include "engine/render/LightSpot.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Quad.h"
#include "engine/render/Sky.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

// Each name is a string of its own, so renaming a class leaves it as it was; whatever looks a
// component up by name depends on that string.
void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<BlobShadow>("BlobShadow");
    registry.Add<Camera>("Camera");
    registry.Add<Eyes>("Eyes");
    registry.Add<LightSpot>("LightSpot");
    registry.Add<Model>("Model");
    registry.Add<Quad>("Quad");
    registry.Add<Sky>("Sky");
    registry.AddAssetKind<Material>();
}

} // namespace vetora
