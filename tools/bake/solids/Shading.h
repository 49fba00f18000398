#pragma once

#include "engine/render/ModelData.h"

namespace vetora {

/// Darkens the creases of a model. Each node is shaded only by its own opaque meshes, so that a part that moves leaves
/// no mark behind. With `ground`, the plane y = 0 shades everything.
void BakeOcclusion(ModelData& model, float reach, bool ground);

/// Lays a soft dark patch on the ground below the model, with the material "shadow".
void AddContactShadow(ModelData& model, float strength);

} // namespace vetora
