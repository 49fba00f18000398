#pragma once

#include "bake/sculpt/Sculpture.h"

namespace vetora {

/// The surfaces of all of a sculpture's shells, as triangles that share their corners.
struct Hide {
    /// Samples the shells every `cell` units and simplifies the result to at most `triangles`, if it can, and the
    /// shells of symptoms to `symptomTriangles` more, so that they take nothing from the body.
    static Hide Wrap(const Sculpture& sculpture, float cell, std::size_t triangles, std::size_t symptomTriangles = 0);

    ModelMesh mesh;
    /// For each vertex.
    std::vector<int> shells;
};

} // namespace vetora
