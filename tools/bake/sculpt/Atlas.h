#pragma once

#include "bake/sculpt/Hide.h"

#include <functional>

namespace vetora {

/// A hide cut into flat pieces and spread over a square texture, which knows for each texel where on the body it lies.
class Atlas {
public:
    /// Throws `std::runtime_error` if the pieces do not fit.
    Atlas(const Hide& hide, int side);

    /// The hide with texture coordinates, its vertices doubled along the cuts.
    const ModelMesh& Mesh() const { return mesh; }
    /// The shell of each of the mesh's vertices.
    const std::vector<int>& Shells() const { return shells; }
    /// Every `step`th texel across and down, for a picture of a `step`th of the side.
    Picture Draw(Color background, const std::function<Color(Vec3 point, int shell)>& colorAt, int step = 1) const;

private:
    struct Texel {
        Vec3 point{};
        int shell = -1;
        /// How far it lies outside the triangle that it was taken from, in texels.
        float outside = 0;
    };

    void Cover(const std::array<ModelVertex, 3>& corners, int shell);

    int side;
    ModelMesh mesh;
    std::vector<int> shells;
    std::vector<Texel> texels;
};

} // namespace vetora
