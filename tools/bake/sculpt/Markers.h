#pragma once

#include "bake/sculpt/Sculpture.h"

#include <array>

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
/// What an animal must be able to show of its symptoms: shells that are shown as things on the body, and overlays.
inline constexpr std::array symptomShells{"mesh_bandage_fore", "mesh_bandage_hind", "mesh_tick_back",
                                          "mesh_fleas",        "mesh_lump",         "mesh_foreignobject_thorn",
                                          "mesh_drool",        "mesh_snot",         "mesh_cast_fore",
                                          "mesh_cast_hind",    "patch_back",        "patch_bloodsample",
                                          "patch_injektion",   "patch_fore",        "patch_hind",
                                          "patch_thorn",       "cardio_sensor"};
inline constexpr std::array symptomOverlays{"texture_laceration_fore",
                                            "texture_suturation_fore_1",
                                            "texture_suturation_fore_2",
                                            "texture_suturation_fore_3",
                                            "texture_laceration_hind",
                                            "texture_suturation_hind_1",
                                            "texture_suturation_hind_2",
                                            "texture_suturation_hind_3",
                                            "texture_erythema",
                                            "texture_scurf",
                                            "texture_pimple",
                                            "texture_rash",
                                            "texture_burn",
                                            "texture_bruise_leg",
                                            "texture_puncture_leg",
                                            "texture_wound_leg",
                                            "texture_bruise_back",
                                            "texture_wound_back"};

/// Throws `ContentError` through `source` when the sculpture lacks one of them.
void CheckSymptoms(const Sculpture& sculpture, const Node& source);

/// How far the close-up camera stands from its spot.
inline constexpr float dockDistance = 0.55F;

} // namespace vetora
