#pragma once

#include "bake/audio/Samples.h"

namespace vetora {

struct Node;

/// The finished mono samples of a `sound` line and its layers; the same each time. Throws `ContentError`.
Samples RenderRecipe(const Node& recipe);

} // namespace vetora
