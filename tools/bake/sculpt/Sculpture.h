#pragma once

#include "bake/sculpt/Paint.h"

namespace vetora {

/// Something small that sits on the body and is too fine for its mesh.
struct Detail {
    enum class Kind { eye, blob, line, whisker };

    Kind kind = Kind::blob;
    int color = 0;
    /// On the body's surface, except for a whisker's tip.
    std::vector<Vec3> points;
    /// Radii across, up and outwards.
    Vec3 size{};
    /// How much narrower a blob is at its bottom than at its top.
    float taper = 0;
    float gloss = 0;
};

/// A named set of paints: a coat, or an overlay that can lie on any coat.
struct Painting {
    std::string name;
    Palette palette;
    std::vector<Paint> paints;
};

/// A creature at rest, as docs/formats/sculpting.md describes it: what is meshed, and what other bakers measure.
struct Sculpture {
    struct Bone {
        std::string name;
        int parent = ModelNode::none;
        /// In the model's space.
        Vec3 joint{};
    };

    /// Throws `ContentError`.
    static Sculpture Read(const Node& source);

    std::vector<Bone> bones;
    /// The body comes first.
    std::vector<Shell> shells;
    std::vector<Detail> details;
    /// The one without a name comes first.
    std::vector<Painting> looks;
    std::vector<Painting> overlays;

    const Shell& Body() const { return shells.front(); }
    /// `ModelNode::none` if there is none of that name.
    int FindBone(std::string_view name) const;
    Color CoatAt(Vec3 point, int shell, const Painting& look) const;
    /// A vertex that is lit and moves like that place on a shell's surface.
    ModelVertex VertexAt(Vec3 point, const Shell& shell) const;
};

/// `below` with all the paints that are meant for that shell.
Color Painted(Color below, Vec3 point, int shell, const Painting& painting);

} // namespace vetora
