#pragma once

#include "bake/sculpt/Sculpture.h"

namespace vetora {

/// The places on an animal that treatments and cameras need, found from its rig and its surface, so that every species
/// has them in the same way. Each spot becomes the node `spot_NAME`: on the surface, on the bone that carries it, its
/// z pointing out of the body and its scale the radius of the touch that finds it. `dock_NAME` is the close-up camera's
/// pose before it, the same distance away on every species and still while the animal moves. `portrait`,
/// `postcard_01` to `_03` are cameras, and `orbit` is the centre of the orbit camera, its scale the orbit's diameters.
/// Throws `ContentError` through `source` when the body has no place for a spot.
std::vector<ModelNode> MarkersOf(const Sculpture& sculpture, const Node& source);

/// The body positions, in the order of their spots; `undef` has none.
inline constexpr std::array markedPositions{"back",     "ear",      "chest",  "stomach", "mouth", "nose",
                                            "leg_fore", "leg_hind", "stroke", "animal",  "head"};
/// How far the close-up camera stands from its spot.
inline constexpr float dockDistance = 0.55F;

} // namespace vetora
