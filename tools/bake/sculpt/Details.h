#pragma once

#include "bake/sculpt/Sculpture.h"

namespace vetora {

/// Adds the meshes and materials of the sculpture's eyes, nose, lines and whiskers, in the colours of one look.
void AddDetails(const Sculpture& sculpture, const Painting& look, ModelData& model);

} // namespace vetora
