#include "bake/sculpt/Details.h"

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

/// Directions on the surface, with `across` pointing away from the middle of the face.
struct Frame {
    Frame(Vec3 point, Vec3 normal) : out(normal) {
        const Quat rotation = LookRotation(normal);
        across = rotation * rightAxis * (point.x < 0 ? -1.F : 1.F);
        up = rotation * upAxis;
    }

    Vec3 operator*(Vec3 local) const { return across * local.x + up * local.y + out * local.z; }

    Vec3 across{};
    Vec3 up{};
    Vec3 out;
};

/// Joins rings of `sides` vertices from `first` on with triangles into `indices`, every `step`th ring and side.
void Stitch(const ModelMesh& mesh, std::uint32_t first, int rings, int sides, int step,
            std::vector<std::uint32_t>& indices) {
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const ModelVertex& corner = mesh.vertices[a];
        const Vec3 facing =
            glm::cross(mesh.vertices[b].position - corner.position, mesh.vertices[c].position - corner.position);
        if (glm::length(facing) < 1e-9F)
            return;
        if (glm::dot(facing, corner.normal + mesh.vertices[b].normal + mesh.vertices[c].normal) < 0)
            std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    };
    const auto at = [&](int ring, int side) { return first + static_cast<std::uint32_t>(ring * sides + side % sides); };
    for (int ring = 0; ring < rings; ring += step) {
        for (int side = 0; side < sides; side += step) {
            addTriangle(at(ring, side), at(ring, side + step), at(ring + step, side + step));
            addTriangle(at(ring, side), at(ring + step, side + step), at(ring + step, side));
        }
    }
}

/// Adds `rings` + 1 rings of vertices and the triangles between them, and returns the first vertex. `vertexAt` gets
/// the ring's number and a point on the unit circle.
std::uint32_t AddRings(ModelMesh& mesh, int rings, int sides, const auto& vertexAt) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int ring = 0; ring <= rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * pi * static_cast<float>(side) / static_cast<float>(sides);
            mesh.vertices.push_back(vertexAt(ring, Vec2(std::cos(angle), std::sin(angle))));
        }
    }
    Stitch(mesh, first, rings, sides, 1, mesh.indices);
    return first;
}

/// A low dome that is lit like the skin below it, so that a shut lid vanishes into the face.
/// Seen from afar, an eye is drawn from every other ring and side: a decagon whose rim cuts this share of the width
/// into the lid's edge, and whose dome lies lower by this share of its height between its rings.
void AddEye(const Sculpture& sculpture, const Painting& look, const Detail& eye, ModelMesh& mesh) {
    constexpr int rings = 4;
    constexpr int sides = 20;
    constexpr int coarseStep = 2;
    constexpr float rim = 1.05F;
    constexpr float coarseRimCut = 0.05F;
    constexpr float coarseDomeDrop = 0.07F;
    constexpr float clearance = 0.002F;
    const Shell& body = sculpture.Body();
    const Frame frame(eye.points[0], body.Normal(eye.points[0]));
    const std::uint32_t first = AddRings(mesh, rings, sides, [&](int ring, Vec2 around) {
        const float radius = static_cast<float>(ring) / rings;
        const Vec2 uv = around * radius * rim;
        const Vec3 flat = eye.points[0] + frame * (Vec3(uv, 0) * eye.size);
        const Vec3 skin = body.Cast({flat + frame.out * eye.size.x, -frame.out}).value_or(flat);
        ModelVertex vertex = sculpture.VertexAt(skin, body);
        vertex.position += frame.out * (clearance + eye.size.z * (1 - radius * radius));
        vertex.uv = uv;
        vertex.color = Pixel::From(sculpture.CoatAt(skin, 0, look));
        return vertex;
    });
    // All the eyes of a mesh share its one coarser level. The iris and lids are drawn from the coordinates, which
    // stay where they were, so what strays is the outline: counted twice, as a shade would be.
    if (mesh.coarser.empty())
        mesh.coarser.emplace_back();
    ModelDetail& coarse = mesh.coarser.front();
    Stitch(mesh, first, rings, sides, coarseStep, coarse.indices);
    const float stray = coarseRimCut * rim * std::max(eye.size.x, eye.size.y) + coarseDomeDrop * eye.size.z;
    coarse.error = std::max(coarse.error, stray);
    coarse.shadedError = std::max(coarse.shadedError, 2 * stray);
}

ModelVertex Tinted(ModelVertex vertex, const Detail& detail, const Painting& look) {
    vertex.color = Pixel::From(look.palette[detail.color]);
    vertex.gloss = static_cast<std::uint8_t>(255 * Clamp01(detail.gloss));
    return vertex;
}

void AddBlob(const Sculpture& sculpture, const Painting& look, const Detail& blob, ModelMesh& mesh) {
    constexpr int rings = 7;
    const ModelVertex seat = Tinted(sculpture.VertexAt(blob.points[0], sculpture.Body()), blob, look);
    const Frame frame(seat.position, seat.normal);
    AddRings(mesh, rings, 18, [&](int ring, Vec2 around) {
        const float angle = pi * static_cast<float>(ring) / rings;
        const Vec3 round(around * std::sin(angle), std::cos(angle));
        ModelVertex vertex = seat;
        vertex.position += frame * (round * blob.size * Vec3(1 + blob.taper * round.y, 1, 1));
        vertex.normal = glm::normalize(frame * (round / blob.size));
        return vertex;
    });
}

void AddStrand(const Sculpture& sculpture, const Painting& look, const Detail& strand, ModelMesh& mesh) {
    const bool isWhisker = strand.kind == Detail::Kind::whisker;
    const Shell& body = sculpture.Body();
    std::vector<Vec4> knots;
    for (const Vec3 point : strand.points)
        knots.emplace_back(point, 0);
    std::vector<Vec3> path;
    for (const Vec3 point : CurveThrough(knots, knots.size() == 2 ? 2 : 4))
        path.push_back(isWhisker ? point : body.Settle(point));

    // A ring of no width beyond each end closes the tube.
    const int last = static_cast<int>(path.size()) - 1;
    AddRings(mesh, last + 2, isWhisker ? 4 : 5, [&](int ring, Vec2 around) {
        const int i = Clamp(ring - 1, 0, last);
        const auto beyond = static_cast<float>(ring - 1 - i);
        ModelVertex vertex = Tinted(sculpture.VertexAt(path[isWhisker ? 0 : i], body), strand, look);
        const Vec3 along = Normalized(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
        const float thinning = isWhisker ? 0.7F * static_cast<float>(i) / static_cast<float>(last) : 0;
        vertex.normal = beyond != 0 ? along * beyond : LookRotation(along, vertex.normal) * Vec3(around, 0);
        vertex.position = path[i] + vertex.normal * strand.size.x * (1 - thinning) * (beyond != 0 ? 0.7F : 1);
        return vertex;
    });
}

ModelMesh& MeshFor(ModelData& model, const ModelMaterial& material) {
    for (ModelMesh& mesh : model.meshes)
        if (const ModelMaterial& used = model.materials[mesh.material];
            used.name == material.name && used.material == material.material)
            return mesh;
    model.materials.push_back(material);
    return model.meshes.emplace_back(
        ModelMesh{.skinned = true, .material = static_cast<int>(model.materials.size()) - 1});
}

} // namespace

void AddDetails(const Sculpture& sculpture, const Painting& look, ModelData& model) {
    for (const Detail& detail : sculpture.details) {
        if (detail.kind == Detail::Kind::eye)
            AddEye(sculpture, look, detail, MeshFor(model, {"eyes", {.color = look.palette[detail.color]}, true}));
        else if (detail.kind == Detail::Kind::blob)
            AddBlob(sculpture, look, detail, MeshFor(model, {"details"}));
        else
            AddStrand(sculpture, look, detail, MeshFor(model, {"details"}));
    }
}

} // namespace vetora
