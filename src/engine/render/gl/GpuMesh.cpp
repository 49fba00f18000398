#include "engine/render/gl/GpuMesh.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace vetora {

GpuMesh::GpuMesh(const ModelMesh& mesh) {
    if (!mesh.vertices.empty())
        bounds = {mesh.vertices.front().position, mesh.vertices.front().position};
    for (const ModelVertex& vertex : mesh.vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(ModelVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    std::vector<std::uint32_t> levels = mesh.indices;
    levelStarts = {0};
    for (const ModelDetail& detail : mesh.coarser) {
        levelStarts.push_back(static_cast<GLsizei>(levels.size()));
        levels.insert(levels.end(), detail.indices.begin(), detail.indices.end());
    }
    levelStarts.push_back(static_cast<GLsizei>(levels.size()));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(levels.size() * sizeof(std::uint32_t)), levels.data(),
                 GL_STATIC_DRAW);

    GLuint location = 0;
    const auto describe = [&](GLint size, GLenum type, bool normalized, GLsizeiptr offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, normalized, sizeof(ModelVertex), BufferOffset(offset));
    };
    describe(3, GL_FLOAT, false, offsetof(ModelVertex, position));
    describe(2, GL_FLOAT, false, offsetof(ModelVertex, uv));
    describe(4, GL_UNSIGNED_BYTE, true, offsetof(ModelVertex, color));
    describe(3, GL_FLOAT, false, offsetof(ModelVertex, normal));
    describe(4, GL_UNSIGNED_BYTE, false, offsetof(ModelVertex, bones));
    describe(4, GL_UNSIGNED_BYTE, true, offsetof(ModelVertex, weights));
    describe(2, GL_UNSIGNED_BYTE, true, offsetof(ModelVertex, occlusion));
}

void GpuMesh::Draw(std::size_t level) const {
    level = std::min(level, levelStarts.size() - 2);
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, levelStarts[level + 1] - levelStarts[level], GL_UNSIGNED_INT,
                   BufferOffset(static_cast<GLsizeiptr>(levelStarts[level] * sizeof(std::uint32_t))));
}

const GpuModel& GpuModel::Of(const ModelData& model) {
    const auto* copy = static_cast<const GpuModel*>(model.gpuCopy.copy.get());
    if (copy && (copy->meshes.empty() || copy->meshes.front().IsAlive()))
        return *copy;

    auto made = std::make_unique<GpuModel>();
    for (const ModelMesh& mesh : model.meshes)
        made->meshes.emplace_back(mesh);
    for (const Mat4& rest : model.RestMatrices())
        made->restInverses.push_back(glm::inverse(rest));
    model.gpuCopy.copy = std::move(made);
    return static_cast<const GpuModel&>(*model.gpuCopy.copy);
}

} // namespace vetora
