#include "engine/render/gl/GpuMesh.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>

namespace vetora {

namespace {

/// Renumbers the vertices in the order in which the levels first use them, the coarsest level first, and `indices` to
/// match: each level then uses the vertices from the first up to a count of its own, in the order that it uses them.
std::vector<ModelVertex> NumberByFirstUse(const std::vector<ModelVertex>& vertices, std::vector<std::uint32_t>& indices,
                                          const std::vector<GLsizei>& levelStarts) {
    constexpr auto unnumbered = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> numbers(vertices.size(), unnumbered);
    std::vector<ModelVertex> ordered;
    ordered.reserve(vertices.size());
    for (std::size_t level = levelStarts.size() - 1; level-- > 0;)
        for (auto at = levelStarts[level]; at < levelStarts[level + 1]; ++at) {
            std::uint32_t& number = numbers.at(indices[static_cast<std::size_t>(at)]);
            if (number == unnumbered) {
                number = static_cast<std::uint32_t>(ordered.size());
                ordered.push_back(vertices[indices[static_cast<std::size_t>(at)]]);
            }
        }
    for (std::uint32_t& index : indices)
        index = numbers[index];
    return ordered;
}

} // namespace

GpuMesh::GpuMesh(const ModelMesh& mesh) {
    if (!mesh.vertices.empty())
        bounds = {mesh.vertices.front().position, mesh.vertices.front().position};
    for (const ModelVertex& vertex : mesh.vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};

    std::vector<std::uint32_t> levels = mesh.indices;
    levelStarts = {0};
    for (const ModelDetail& detail : mesh.coarser) {
        levelStarts.push_back(static_cast<GLsizei>(levels.size()));
        levels.insert(levels.end(), detail.indices.begin(), detail.indices.end());
    }
    levelStarts.push_back(static_cast<GLsizei>(levels.size()));

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // A driver that keeps shaded vertices by number, as the software rasteriser does, then shades each about once.
    const std::vector<ModelVertex> ordered = NumberByFirstUse(mesh.vertices, levels, levelStarts);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ordered.size() * sizeof(ModelVertex)), ordered.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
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

GLsizei GpuMesh::IndexCount(std::size_t level) const {
    level = std::min(level, levelStarts.size() - 2);
    return levelStarts[level + 1] - levelStarts[level];
}

void GpuMesh::Draw(std::size_t level) const {
    level = std::min(level, levelStarts.size() - 2);
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, IndexCount(level), GL_UNSIGNED_INT,
                   BufferOffset(static_cast<GLsizeiptr>(levelStarts[level] * sizeof(std::uint32_t))));
}

const GpuModel& GpuModel::Of(const ModelData& model) {
    const auto* copy = static_cast<const GpuModel*>(model.gpuCopy.copy.get());
    if (copy && (copy->meshes.empty() || copy->meshes.front().IsAlive()))
        return *copy;

    model.RestoreGeometry();
    auto made = std::make_unique<GpuModel>();
    for (const ModelMesh& mesh : model.meshes)
        made->meshes.emplace_back(mesh);
    model.ReleaseGeometry();
    for (const Mat4& rest : model.RestMatrices())
        made->restInverses.push_back(glm::inverse(rest));
    model.gpuCopy.copy = std::move(made);
    return static_cast<const GpuModel&>(*model.gpuCopy.copy);
}

} // namespace vetora
