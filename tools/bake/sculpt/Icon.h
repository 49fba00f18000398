#pragma once

#include "engine/render/ModelData.h"
#include "engine/render/Picture.h"

namespace vetora {

/// A picture of the model at rest from the front and a little to its right, lit from above, on a clear background: the
/// coat's texels on the mesh that uses `coat`, and each other material's colour. Meshes on hidden nodes are left out.
Picture DrawIcon(const ModelData& model, const Picture& coat, int side);

} // namespace vetora
