#pragma once

#include "bake/audio/Samples.h"
#include "bake/audio/SoundLayer.h"

namespace vetora {

class RandomStream;

/// One note of a layer, with all its frequencies times `tuning`. Its peak is 1 before the layer's gain, whatever the
/// timbre and the filters, so that a recipe can be mixed by its numbers.
Samples SynthesiseNote(const SoundLayer& layer, const Sweep<float>& pitch, float tuning, RandomStream& random);

} // namespace vetora
