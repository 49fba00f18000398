/*
 * Draws a textured rectangle centred on its object's origin, through the draw list.
 */
#include "engine/render/Quad.h"

#include "engine/scene/Object.h"

namespace vetora {

void Quad::DrawInWorld(DrawList& list, const Viewpoint& viewpoint) {
    const Object& place = GetObject();
    // A billboard keeps its object's position and scale, but the viewpoint replaces its rotation.
    list.SetTransform(
        billboard ? ComposeMatrix(place.Position(), LookRotation(viewpoint.forward, viewpoint.up), place.Scale())
                  : place.WorldMatrix());
    list.SetTexture(texture.Share());
    list.SetBlend(blend);
    list.AddRect({-size / 2.F, size / 2.F}, color, {textureOffset, textureOffset + textureScale});
}

} // namespace vetora
