/*
 * Builds surfaces as indexed triangles and offers the steps that move, join and tidy them. Every
 * builder lays its vertices out in grids through AddGrid, with the Fineness setting how many steps
 * a length or a bend gets. AddTriangle derives the winding from the vertex normals, so a builder
 * must supply normals that point outwards but need not care for the order of corners. Faces and
 * seams keep vertices of their own until Weld joins the equal ones.
 */
#include "bake/solids/Shapes.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_float3x3.hpp>
#include <glm/matrix.hpp>
#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

/// Winds the triangle to agree with its normals, and leaves it out if it has no area, as at the pole of a sphere.
void AddTriangle(ModelMesh& mesh, unsigned a, unsigned b, unsigned c) {
    const auto& v = mesh.vertices;
    const Vec3 ab = v[b].position - v[a].position;
    const Vec3 ac = v[c].position - v[a].position;
    const Vec3 face = glm::cross(ab, ac);
    // The cross product is weighed against the squared sides, so the test does not depend on the
    // size of the model. Two corners in the same place give 0, which is left out as well.
    if (glm::length(face) <= 1e-5F * (glm::dot(ab, ab) + glm::dot(ac, ac)))
        return;
    if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

template <class VertexAt>
void AddGrid(ModelMesh& mesh, std::size_t rows, std::size_t columns, const VertexAt& vertexAt) {
    // Rows follow one another in the vertex list, so the vertex one row back is `width` places
    // earlier. In a first grid 3 wide, row 1 and column 1 is vertex 4, which closes its cell with
    // 4, 3, 0 and 4, 0, 1. A mesh that already has vertices just shifts these numbers.
    const auto width = static_cast<unsigned>(columns);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const auto index = static_cast<unsigned>(mesh.vertices.size());
            mesh.vertices.push_back(vertexAt(row, column));
            if (row > 0 && column > 0) {
                AddTriangle(mesh, index, index - 1, index - width - 1);
                AddTriangle(mesh, index, index - width - 1, index - width);
            }
        }
    }
}

// Runs from 0 for the first to 1 for the last, so `count` must be at least 2.
float Fraction(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

/// Where the faces of a box are cut along one axis. Each face carries half of the bevel.
std::vector<float> BoxCuts(float half, float bevel, const Fineness& fineness) {
    const float flat = half - bevel;
    const int flatSteps = fineness.StepsAlong(2 * flat);
    const int bevelSteps = bevel > 0 ? fineness.StepsAround(bevel, 45) : 0;
    std::vector<float> cuts;
    for (int step = 0; step <= flatSteps; ++step)
        cuts.push_back(Lerp(-flat, flat, static_cast<float>(step) / flatSteps));
    // Step 0 would repeat the two ends of the flat part.
    for (int step = 1; step <= bevelSteps; ++step) {
        // The tangent makes equal angles on the rounded edge, since RoundedBox projects these cuts
        // onto it. A bevel of 0.1 in two steps is cut at 0.041 and 0.1 beyond the flat part, which
        // is 22.5 and 45 degrees.
        const float cut = flat + bevel * std::tan(pi / 4 * step / bevelSteps);
        cuts.insert(cuts.end(), {-cut, cut});
    }
    // The bevel cuts were added in pairs from both sides, while AddGrid joins neighbours in the
    // list.
    std::ranges::sort(cuts);
    return cuts;
}

/// A Catmull-Rom curve through the points.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& path, const Fineness& fineness) {
    // The slope at a point is the mean step between its two neighbours, and at an end the step to
    // the only one. A path of a single point would divide by 0 here.
    const auto slope = [&](std::size_t index) {
        const std::size_t before = index > 0 ? index - 1 : 0;
        const std::size_t after = std::min(index + 1, path.size() - 1);
        return (path[after] - path[before]) / static_cast<float>(after - before);
    };
    std::vector<Vec3> curve{path.front()};
    for (std::size_t span = 0; span + 1 < path.size(); ++span) {
        const Vec3 chord = path[span + 1] - path[span];
        const Vec3 start = slope(span);
        const Vec3 end = slope(span + 1);
        const float bend = AngleBetween(start, chord) + AngleBetween(chord, end);
        // A bend asks for steps by its angle and a straight stretch by its length; the greater
        // number serves both.
        const int steps =
            std::max(fineness.StepsAround(glm::length(chord), bend), fineness.StepsAlong(glm::length(chord)));
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // The slope terms vanish at t = 0 and t = 1, so the curve passes through the given
            // points. On a straight path of two points it moves evenly: at t = 0.25 the chord
            // counts 0.15625 and the slopes add 0.09375, together 0.25.
            curve.push_back(path[span] + chord * SmoothStep(t) + (start * (1 - t) - end * t) * t * (1 - t));
        }
    }
    return curve;
}

Vec2 UvFromAbove(Vec3 position, Vec2 size) {
    return Vec2(position.x, -position.z) / size + 0.5F;
}

} // namespace

ModelMesh RoundedBox(Vec3 size, float bevel, const Fineness& fineness) {
    const Vec3 half = size / 2.F;
    // A bevel beyond half the shortest side would turn the limits of the clamp below around.
    bevel = std::min({bevel, half.x, half.y, half.z});
    ModelMesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        const int across = axis == 0 ? 2 : 0;
        const int up = axis == 1 ? 2 : 1;
        const std::vector<float> columns = BoxCuts(half[across], bevel, fineness);
        const std::vector<float> rows = BoxCuts(half[up], bevel, fineness);
        for (const float side : {-1.F, 1.F}) {
            AddGrid(mesh, rows.size(), columns.size(), [&](std::size_t row, std::size_t column) {
                Vec3 point{};
                point[axis] = side * half[axis];
                point[across] = columns[column];
                point[up] = rows[row];
                // The nearest point of an inner box that is smaller by the bevel on all sides; the
                // surface lies one bevel away from it. With a half size of 1 and a bevel of 0.2,
                // (1, 0.95, 0) has its core at (0.8, 0.8, 0), the normal (0.8, 0.6, 0) and ends up
                // at (0.96, 0.92, 0).
                const Vec3 core = glm::clamp(point, bevel - half, half - bevel);
                Vec3 normal = point - core;
                // Without a bevel the point is its own core, and the 1 keeps a direction that can
                // be normalized.
                normal[axis] = side * (bevel > 0 ? bevel : 1);
                normal = glm::normalize(normal);
                const Vec2 uv{0.5F + point[across] / size[across], 0.5F - point[up] / size[up]};
                return ModelVertex{core + normal * bevel, normal, uv};
            });
        }
    }
    return mesh;
}

ModelMesh Lathe(const Contour& profile, float degrees, const Fineness& fineness) {
    float widest = 0;
    for (const ContourPoint& point : profile)
        widest = std::max(widest, point.position.x);
    // Only the normals of this ring are used, as directions to turn the profile to. The widest
    // radius is there to choose a number of steps that is fine enough everywhere.
    const Contour ring = Arc({}, widest, 0, degrees, fineness);
    ModelMesh mesh;
    AddGrid(mesh, profile.size(), ring.size(), [&](std::size_t row, std::size_t column) {
        const auto turned = [out = ring[column].normal](Vec2 v) { return Vec3(out.x * v.x, v.y, out.y * v.x); };
        const Vec2 uv{Fraction(column, ring.size()), 1 - Fraction(row, profile.size())};
        return ModelVertex{turned(profile[row].position), turned(profile[row].normal), uv};
    });
    return mesh;
}

ModelMesh Extrude(const Contour& outline, float depth, float bevel, const Fineness& fineness) {
    bevel = std::min(bevel, depth / 2);
    // The profile of the wall, as distance from the outline and height along z. A depth of 1 and a
    // bevel of 0.1 lead from (-0.1, -0.5) out to (0, -0.4), up to (0, 0.4) and back in to (-0.1,
    // 0.5), so the bevel cuts inwards and the outline keeps its size.
    Contour side = Arc({-bevel, bevel - depth / 2}, bevel, bevel > 0 ? -90 : 0, 0, fineness);
    for (const ContourPoint& point : Arc({-bevel, depth / 2 - bevel}, bevel, 0, bevel > 0 ? 90 : 0, fineness))
        side.push_back(point);
    ModelMesh mesh;
    AddGrid(mesh, side.size(), outline.size(), [&](std::size_t row, std::size_t column) {
        const auto& [position, normal] = outline[column];
        return ModelVertex{{position + normal * side[row].position.x, side[row].position.y},
                           {normal * side[row].normal.x, side[row].normal.y}};
    });

    std::vector<Vec2> face;
    // AddGrid does not wrap around, so a closed outline has to end where it began; starting at 1
    // takes that point once. Points in the same place, which differ only in their normals, are
    // also taken once. Moving them in by the bevel makes the face meet the rim of the wall.
    for (std::size_t index = 1; index < outline.size(); ++index)
        if (glm::distance(outline[index].position, outline[index - 1].position) > 1e-6F)
            face.push_back(outline[index].position - outline[index].normal * bevel);
    const std::vector<unsigned> triangles = Triangulate(face);
    for (const float facing : {-1.F, 1.F}) {
        const auto first = static_cast<unsigned>(mesh.vertices.size());
        for (const Vec2 point : face)
            mesh.vertices.push_back({{point, facing * depth / 2}, {0, 0, facing}});
        for (std::size_t index = 0; index < triangles.size(); index += 3)
            AddTriangle(mesh, first + triangles[index], first + triangles[index + 1], first + triangles[index + 2]);
    }

    // Walls and faces alike take their coordinates from x and y, so this has to wait until all
    // vertices are there.
    const ModelBounds bounds = BoundsOf(mesh);
    for (ModelVertex& vertex : mesh.vertices)
        vertex.uv = Vec2(vertex.position.x - bounds.min.x, bounds.max.y - vertex.position.y) / Vec2(bounds.Size());
    return mesh;
}

ModelMesh Tube(const std::vector<Vec3>& path, float firstRadius, float lastRadius, const Fineness& fineness) {
    struct Ring {
        Vec3 center;
        Vec3 ahead;
        Vec3 side;
        float radius;
        /// Outwards and ahead: the rings of the round ends lean.
        Vec2 lean;
    };
    const std::vector<Vec3> curve = Smoothed(path, fineness);
    const float widest = std::max(firstRadius, lastRadius);
    std::vector<Ring> rings;
    Vec3 side = LookRotation(curve[1] - curve[0]) * rightAxis;
    for (std::size_t index = 0; index < curve.size(); ++index) {
        const bool first = index == 0;
        const bool last = index + 1 == curve.size();
        const Vec3 ahead = Normalized(curve[last ? index : index + 1] - curve[first ? index : index - 1]);
        // Carried along from ring to ring, so that the hose does not twist.
        side = Normalized(side - ahead * glm::dot(side, ahead));
        const float radius = Lerp(firstRadius, lastRadius, Fraction(index, curve.size()));
        // The ends get a fan of rings instead of one. At the start the lean goes from (0, -1), a
        // ring shrunk to a point one radius behind the path, to (1, 0), a ring straight across it;
        // the end does the same forwards.
        const Contour leans =
            first || last ? Arc({}, widest, first ? -90 : 0, last ? 90 : 0, fineness) : Contour{{{}, {1, 0}}};
        for (const ContourPoint& lean : leans)
            rings.push_back({curve[index], ahead, side, radius, lean.normal});
    }

    const Contour around = Arc({}, widest, 0, 360, fineness);
    ModelMesh mesh;
    AddGrid(mesh, rings.size(), around.size(), [&](std::size_t row, std::size_t column) {
        const Ring& ring = rings[row];
        const Vec2 turn = around[column].normal;
        const Vec3 out = ring.side * turn.x + glm::cross(ring.ahead, ring.side) * turn.y;
        const Vec3 normal = out * ring.lean.x + ring.ahead * ring.lean.y;
        const Vec2 uv{Fraction(column, around.size()), Fraction(row, rings.size())};
        return ModelVertex{ring.center + normal * ring.radius, normal, uv};
    });
    return mesh;
}

ModelMesh Quad(Vec2 size, const Fineness& fineness) {
    const std::vector<float> columns = BoxCuts(size.x / 2, 0, fineness);
    const std::vector<float> rows = BoxCuts(size.y / 2, 0, fineness);
    ModelMesh mesh;
    AddGrid(mesh, rows.size(), columns.size(), [&](std::size_t row, std::size_t column) {
        const Vec3 position{columns[column], 0, rows[row]};
        return ModelVertex{position, upAxis, UvFromAbove(position, size)};
    });
    return mesh;
}

ModelMesh Disc(float radius, const Fineness& fineness) {
    // Drawn from the rim to the centre, like the top of a cylinder, so that the normals point up.
    // Lathe winds its texture around the axis, so the coordinates are replaced.
    ModelMesh mesh = Lathe(RoundCorners({{radius, 0}, {0, 0}}, false, 0, fineness), 360, fineness);
    for (ModelVertex& vertex : mesh.vertices)
        vertex.uv = UvFromAbove(vertex.position, Vec2(2 * radius));
    return mesh;
}

void Transform(ModelMesh& mesh, const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to a surface that is stretched unevenly:
    // a scale of 2 along x turns the direction (1, 1, 0) into (0.5, 1, 0). The matrix must be
    // invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (ModelVertex& vertex : mesh.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(forNormals * vertex.normal);
    }
    // Reversing the whole list flips each triangle and also their order: 0 1 2 3 4 5 becomes 5 4 3
    // and 2 1 0.
    if (glm::determinant(matrix) < 0)
        std::ranges::reverse(mesh.indices);
}

void Append(ModelMesh& mesh, const ModelMesh& more) {
    const auto first = static_cast<unsigned>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), more.vertices.begin(), more.vertices.end());
    for (const unsigned index : more.indices)
        mesh.indices.push_back(first + index);
}

void Weld(ModelMesh& mesh) {
    auto& vertices = mesh.vertices;
    auto& indices = mesh.indices;
    std::vector<unsigned> remap(vertices.size());
    // Vertices are compared byte by byte over the whole ModelVertex, so those that differ in
    // normal, coordinates or colour stay apart. The list may shrink only after both buffers have
    // been remapped.
    const std::size_t count = meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), vertices.data(),
                                                          vertices.size(), sizeof(ModelVertex));
    meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
    meshopt_remapVertexBuffer(vertices.data(), vertices.data(), vertices.size(), sizeof(ModelVertex), remap.data());
    vertices.resize(count);
}

ModelBounds BoundsOf(const ModelMesh& mesh) {
    // An empty mesh has no bounds, and `at` throws for it.
    ModelBounds bounds{mesh.vertices.at(0).position, mesh.vertices.at(0).position};
    for (const ModelVertex& vertex : mesh.vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}

} // namespace vetora
