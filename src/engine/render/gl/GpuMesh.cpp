/*
 * Uploads a model's meshes once and draws them at a chosen level of detail. GpuModel::Of is the
 * way in: it keeps the upload with the model, and makes it anew when the context that held it is
 * gone. A GpuMesh joins the index lists of its levels, renumbers the vertices, packs them through
 * CardLayout and records the result in a vertex array, so that Draw needs only that and a range of
 * indices. Pack and Describe must agree on every offset and type.
 */
#include "engine/render/gl/GpuMesh.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>

namespace vetora {

namespace {

/// Signed and normalised, 10 bits for each axis.
std::uint32_t PackedNormal(Vec3 normal) {
    // A normal of length zero has no direction and would divide by zero, so it points up.
    const Vec3 unit = glm::length(normal) > 0 ? Normalized(normal) : upAxis;
    const auto part = [](float value) {
        // The mask keeps the low 10 bits of the two's complement, so that a negative part does not
        // spill into its neighbours: -1 becomes -511, then 513.
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(std::clamp(value, -1.F, 1.F) * 511))) &
               0x3FFU;
    };
    // The first axis takes the lowest bits, as GL_INT_2_10_10_10_REV expects; the top two bits
    // stay 0.
    return part(unit.x) | part(unit.y) << 10U | part(unit.z) << 20U;
}

/// How the card holds a mesh's vertices: positions as they are, and the rest in as few bytes as keep them true. Their
/// coordinates take 16 bits where they lie between 0 and 1, or -1 and 1 as an eye's do, and floats otherwise.
struct CardLayout {
    static constexpr GLsizei normalAt = sizeof(Vec3);
    static constexpr GLsizei colorAt = normalAt + sizeof(std::uint32_t);
    static constexpr GLsizei finishAt = colorAt + sizeof(Pixel);
    // Occlusion and gloss fill two of these four bytes; the other two keep what follows at a
    // multiple of four.
    static constexpr GLsizei uvAt = finishAt + 4;

    explicit CardLayout(const ModelMesh& mesh) : skinned(mesh.skinned) {
        const auto within = [&](float low) {
            return std::ranges::all_of(mesh.vertices, [&](const ModelVertex& vertex) {
                return glm::all(glm::greaterThanEqual(vertex.uv, Vec2(low))) &&
                       glm::all(glm::lessThanEqual(vertex.uv, Vec2(1)));
            });
        };
        // The narrowest type that fits all the vertices wins: a single coordinate of 1.5 makes the
        // whole mesh use floats. An empty mesh passes the first test.
        uvType = within(0) ? GL_UNSIGNED_SHORT : within(-1) ? GL_SHORT : GL_FLOAT;
        const GLsizei uvBytes = uvType == GL_FLOAT ? 2 * sizeof(float) : 2 * sizeof(std::uint16_t);
        bonesAt = uvAt + uvBytes;
        // Bones and weights take four bytes each. With 16-bit coordinates a vertex is 28 bytes, or
        // 36 if skinned; with floats it is 32 or 40.
        stride = bonesAt + (skinned ? 8 : 0);
    }

    std::vector<std::byte> Pack(const std::vector<ModelVertex>& vertices) const {
        std::vector<std::byte> bytes(vertices.size() * static_cast<std::size_t>(stride));
        std::byte* out = bytes.data();
        const auto put = [&](GLsizei at, const auto& value) { std::memcpy(out + at, &value, sizeof value); };
        for (const ModelVertex& vertex : vertices) {
            put(0, vertex.position);
            put(normalAt, PackedNormal(vertex.normal));
            put(colorAt, vertex.color);
            put(finishAt, std::array{vertex.occlusion, vertex.gloss});
            if (uvType == GL_FLOAT) {
                put(uvAt, vertex.uv);
            } else {
                const float most = uvType == GL_SHORT ? 32767 : 65535;
                const auto part = [&](float value) {
                    // Both types pass through the same 16 bits: as GL_UNSIGNED_SHORT, 1 gives
                    // 65535, which is -1 on the way and 65535 again; as GL_SHORT, -1 gives -32767,
                    // stored as 32769.
                    return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * most)));
                };
                put(uvAt, std::array{part(vertex.uv.x), part(vertex.uv.y)});
            }
            if (skinned) {
                put(bonesAt, vertex.bones);
                put(bonesAt + 4, vertex.weights);
            }
            out += stride;
        }
        return bytes;
    }

    /// In the order of the shader's locations.
    void Describe() const {
        const auto describe = [&](GLuint location, GLint size, GLenum type, bool normalized, GLsizei offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, type, normalized, stride, BufferOffset(offset));
        };
        describe(0, 3, GL_FLOAT, false, 0);
        // Integer coordinates are normalised, which undoes the scaling in Pack; floats go through
        // as they are.
        describe(1, 2, uvType, uvType != GL_FLOAT, uvAt);
        describe(2, 4, GL_UNSIGNED_BYTE, true, colorAt);
        describe(3, 4, GL_INT_2_10_10_10_REV, true, normalAt);
        if (skinned) {
            // Bone numbers must reach the shader as whole values, while the weights are scaled to
            // between 0 and 1.
            describe(4, 4, GL_UNSIGNED_BYTE, false, bonesAt);
            describe(5, 4, GL_UNSIGNED_BYTE, true, bonesAt + 4);
        }
        describe(6, 2, GL_UNSIGNED_BYTE, true, finishAt);
    }

    bool skinned;
    GLenum uvType = GL_FLOAT;
    GLsizei bonesAt = 0;
    GLsizei stride = 0;
};

/// Renumbers the vertices in the order in which the levels first use them, the coarsest level first, and `indices` to
/// match: each level then uses the vertices from the first up to a count of its own, in the order that it uses them.
std::vector<ModelVertex> NumberByFirstUse(const std::vector<ModelVertex>& vertices, std::vector<std::uint32_t>& indices,
                                          const std::vector<GLsizei>& levelStarts) {
    constexpr auto unnumbered = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> numbers(vertices.size(), unnumbered);
    std::vector<ModelVertex> ordered;
    ordered.reserve(vertices.size());
    // Runs from the last level to the first. If level 0 is 0 1 2 2 1 3 and level 1 is 3 1 0, then
    // 3, 1, 0 and 2 become 0, 1, 2 and 3, and level 1 needs only the first three vertices.
    for (std::size_t level = levelStarts.size() - 1; level-- > 0;)
        for (auto at = levelStarts[level]; at < levelStarts[level + 1]; ++at) {
            // An index beyond the vertices throws here, before it is used unchecked below.
            std::uint32_t& number = numbers.at(indices[static_cast<std::size_t>(at)]);
            if (number == unnumbered) {
                number = static_cast<std::uint32_t>(ordered.size());
                ordered.push_back(vertices[indices[static_cast<std::size_t>(at)]]);
            }
        }
    // Every index lies in some level, so each has its number by now. Vertices that no level uses
    // are left out of the result.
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
    // With 600 indices in the full mesh and 300 and 90 in the coarser ones, this becomes 0, 600,
    // 900, 990.
    levelStarts = {0};
    for (const ModelDetail& detail : mesh.coarser) {
        levelStarts.push_back(static_cast<GLsizei>(levels.size()));
        levels.insert(levels.end(), detail.indices.begin(), detail.indices.end());
    }
    levelStarts.push_back(static_cast<GLsizei>(levels.size()));

    // The vertex array must be bound first, as it records the index buffer bound below and the
    // attributes that Describe sets.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // A driver that keeps shaded vertices by number, as the software rasteriser does, then shades each about once.
    const std::vector<ModelVertex> ordered = NumberByFirstUse(mesh.vertices, levels, levelStarts);
    const CardLayout card(mesh);
    const std::vector<std::byte> packed = card.Pack(ordered);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size()), packed.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    // Counts the vertices left after renumbering. At most 65535 of them keeps the highest index at
    // 65534.
    if (ordered.size() <= std::numeric_limits<std::uint16_t>::max()) {
        indexType = GL_UNSIGNED_SHORT;
        const std::vector<std::uint16_t> narrow(levels.begin(), levels.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(narrow).size_bytes()), narrow.data(),
                     GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(levels).size_bytes()), levels.data(),
                     GL_STATIC_DRAW);
    }
    card.Describe();
}

GLsizei GpuMesh::IndexCount(std::size_t level) const {
    // A level beyond the coarsest gives the coarsest. The last entry is only the end, hence the 2.
    level = std::min(level, levelStarts.size() - 2);
    return levelStarts[level + 1] - levelStarts[level];
}

void GpuMesh::Draw(std::size_t level) const {
    level = std::min(level, levelStarts.size() - 2);
    glBindVertexArray(layout);
    const GLsizeiptr indexBytes = indexType == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    // The offset is in bytes: a level that starts at index 600 starts at byte 1200 with 16-bit
    // indices.
    glDrawElements(GL_TRIANGLES, IndexCount(level), indexType, BufferOffset(levelStarts[level] * indexBytes));
}

const GpuModel& GpuModel::Of(const ModelData& model) {
    const auto* copy = static_cast<const GpuModel*>(model.gpuCopy.copy.get());
    // The meshes are made together, so the first one speaks for all. A model without meshes holds
    // nothing that a lost context could take.
    if (copy && (copy->meshes.empty() || copy->meshes.front().IsAlive()))
        return *copy;

    // The vertices and indices are needed only while the meshes are built from them, so they are
    // released right after.
    model.RestoreGeometry();
    auto made = std::make_unique<GpuModel>();
    for (const ModelMesh& mesh : model.meshes)
        made->meshes.emplace_back(mesh);
    model.ReleaseGeometry();
    for (const Mat4& rest : model.RestMatrices())
        made->restInverses.push_back(glm::inverse(rest));
    // Replaces the old copy only once the new one is complete. The names of a lost context are
    // then dropped without a delete.
    model.gpuCopy.copy = std::move(made);
    return static_cast<const GpuModel&>(*model.gpuCopy.copy);
}

} // namespace vetora
