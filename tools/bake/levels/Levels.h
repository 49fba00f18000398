#pragma once

#include "engine/render/ModelData.h"

namespace vetora {

/// Gives every mesh large enough to gain from it coarser levels of detail, which the renderer shows from afar.
void AddCoarserLevels(ModelData& model);

} // namespace vetora
