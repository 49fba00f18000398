#pragma once

#include "engine/render/ModelData.h"
#include "engine/render/gl/GlObject.h"

#include <deque>

namespace vetora {

class GpuMesh {
public:
    explicit GpuMesh(const ModelMesh& mesh);

    /// Level 0 is the full mesh; the higher ones are its `ModelMesh::coarser`.
    void Draw(std::size_t level = 0) const;
    GLsizei IndexCount(std::size_t level) const;
    bool IsAlive() const { return layout.IsAlive(); }
    /// In the mesh's own space.
    const ModelBounds& Bounds() const { return bounds; }

private:
    GlObject layout{GlObject::Kind::vertexArray};
    GlObject vertices{GlObject::Kind::buffer};
    GlObject indices{GlObject::Kind::buffer};
    /// 16 bits where they reach every vertex.
    GLenum indexType = GL_UNSIGNED_INT;
    /// Where each level's indices start, and after the last the end.
    std::vector<GLsizei> levelStarts;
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
