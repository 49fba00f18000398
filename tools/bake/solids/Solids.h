#pragma once

#include "engine/content/Node.h"
#include "engine/render/ModelData.h"

namespace vetora {

class BakeTask;

/// Builds the hard-surface model that a `model` line describes; see docs/formats/models.md. Throws `ContentError`.
ModelData BuildSolids(const Node& source);

void BakeSolids(BakeTask& task);

} // namespace vetora
