#pragma once

#include "engine/render/ModelData.h"
#include "engine/render/gl/GlObject.h"

#include <deque>

namespace vetora {

class GpuMesh {
public:
    explicit GpuMesh(const ModelMesh& mesh);

    void Draw() const;
    bool IsAlive() const { return layout.IsAlive(); }
    /// In the mesh's own space.
    const ModelBounds& Bounds() const { return bounds; }

private:
    GlObject layout{GlObject::Kind::vertexArray};
    GlObject vertices{GlObject::Kind::buffer};
    GlObject indices{GlObject::Kind::buffer};
    GLsizei indexCount;
    ModelBounds bounds;
};

/// A model on the graphics card.
struct GpuModel final : GpuCopy {
    /// Uploads on first use.
    static const GpuModel& Of(const ModelData& model);

    std::deque<GpuMesh> meshes;
    /// For each node, from the model's space at rest to its own.
    std::vector<Mat4> restInverses;
};

} // namespace vetora
