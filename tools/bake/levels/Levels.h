#pragma once

#include "engine/render/ModelData.h"

namespace vetora {

/// Gives every mesh large enough to gain from it coarser levels of detail, which the renderer shows from afar. They
/// lose first what nobody can see, the vertices inside flat faces of even shade and along straight edges, then what
/// strays least from the full mesh in shape and shade.
void AddCoarserLevels(ModelData& model);

} // namespace vetora
