/*
 * Turns the distance fields of a sculpture's shells into one simplified triangle mesh. For each
 * shell a NetWeaver samples a grid of distances, puts a point in every cell that the surface
 * crosses and joins the points with quads. AddShells gathers these nets, simplifies them together
 * and copies the points that are left into the hide. Wrap does this for the body first and then
 * for the symptoms, each with its own limit of triangles.
 */
#include "bake/sculpt/Hide.h"

#include <glm/ext/vector_int3.hpp>
#include <meshoptimizer.h>

#include <cmath>

namespace vetora {
namespace {

using Cell = glm::ivec3;

struct Net {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
};

/// Surface nets: a point in each cell that the surface crosses, and a quad around each edge that it crosses.
class NetWeaver {
public:
    NetWeaver(const Shell& shell, float cell) : shell(shell), cell(cell) {
        const ModelBounds bounds = shell.Bounds();
        // Leaves room around the bounds, as AddQuads also looks at cells one step lower. Bounds
        // 10.7 cells long get 15 samples, from 2 cells before their start to 12 after it.
        origin = bounds.min - 2 * cell;
        size = Cell(bounds.Size() / cell) + 5;
        // The index just past the last sample is their number, so size has to be set by now.
        distances.resize(IndexOf({0, 0, size.z}));
        pointOf.resize(distances.size());
    }

    void AddTo(Net& net) {
        for (int z = 0; z < size.z; ++z)
            for (int y = 0; y < size.y; ++y)
                SampleRow(y, z);
        // Cells are visited in rising order, so the lower neighbours that a quad needs already
        // have their points.
        for (int z = 0; z + 1 < size.z; ++z)
            for (int y = 0; y + 1 < size.y; ++y)
                for (int x = 0; x + 1 < size.x; ++x)
                    if (AddPoint({x, y, z}, net))
                        AddQuads({x, y, z}, net);
    }

private:
    static Cell Corner(unsigned bits) { return {bits & 1U, (bits >> 1U) & 1U, bits >> 2U}; }
    std::size_t IndexOf(Cell at) const { return (static_cast<std::size_t>(at.z) * size.y + at.y) * size.x + at.x; }
    bool IsInside(Cell at) const { return distances[IndexOf(at)] < 0; }

    /// Far from the surface only the sign matters, so one sample serves for a stretch.
    void SampleRow(int y, int z) {
        for (int x = 0; x < size.x;) {
            const float distance = shell.Distance(origin + Vec3(x, y, z) * cell);
            // At 10 cells from the surface, 5 samples share one distance. Nearer than 5 cells each
            // is measured for itself, so the distances interpolated in AddPoint are real ones.
            const int end = Clamp(x + static_cast<int>(0.6F * std::abs(distance) / cell) - 1, x + 1, size.x);
            for (; x < end; ++x)
                distances[IndexOf({x, y, z})] = distance;
        }
    }

    bool AddPoint(Cell at, Net& net) {
        std::array<float, 8> corners{};
        int inside = 0;
        for (unsigned i = 0; i < 8; ++i) {
            corners[i] = distances[IndexOf(at + Corner(i))];
            inside += corners[i] < 0 ? 1 : 0;
        }
        if (inside == 0 || inside == 8)
            return false;
        Vec4 crossings{};
        // If the bit is already set, both ends are the same corner and nothing is added, so each
        // of the 12 edges counts once.
        for (unsigned from = 0; from < 8; ++from)
            for (const unsigned to : {from | 1U, from | 2U, from | 4U})
                if ((corners[from] < 0) != (corners[to] < 0))
                    crossings +=
                        Vec4(Lerp(Vec3(Corner(from)), Vec3(Corner(to)), InverseLerp(corners[from], corners[to], 0)), 1);
        // Set only for crossed cells. The entries of other cells mean nothing.
        pointOf[IndexOf(at)] = static_cast<std::uint32_t>(net.points.size());
        net.points.push_back(shell.Settle(origin + (Vec3(at) + Vec3(crossings) / crossings.w) * cell));
        return true;
    }

    void AddQuads(Cell at, Net& net) const {
        // Only the three edges from the cell's lowest corner are handled here. The others belong
        // to neighbouring cells, so no quad is made twice.
        for (unsigned axis = 0; axis < 3; ++axis) {
            if (IsInside(at) == IsInside(at + Corner(1U << axis)))
                continue;
            Cell u = Corner(1U << ((axis + 1) % 3));
            Cell v = Corner(1U << ((axis + 2) % 3));
            // Swapping reverses the winding, so that the quad faces outwards whichever end of the
            // edge is inside.
            if (!IsInside(at))
                std::swap(u, v);
            for (const Cell corner : {at, at - u, at - u - v, at, at - u - v, at - v})
                net.indices.push_back(pointOf.at(IndexOf(corner)));
        }
    }

    const Shell& shell;
    float cell;
    Vec3 origin{};
    Cell size{};
    std::vector<float> distances;
    std::vector<std::uint32_t> pointOf;
};

/// The shells that are symptoms, or those that are not, simplified to `triangles` and added to `hide`.
void AddShells(const Sculpture& sculpture, float cell, std::size_t triangles, bool symptoms, Hide& hide) {
    Net net;
    std::vector<int> shellOfPoint;
    for (int shell = 0; shell < std::ssize(sculpture.shells); ++shell) {
        if (sculpture.shells[shell].symptom != symptoms)
            continue;
        NetWeaver(sculpture.shells[shell], cell).AddTo(net);
        // Only the points just added are given this shell's number.
        shellOfPoint.resize(net.points.size(), shell);
    }
    if (net.indices.empty() || triangles == 0)
        return;

    std::vector<std::uint32_t> kept(net.indices.size());
    // The target is a number of indices and may not exceed what there is. Simplification stops
    // early if it would stray by more than 5% of the mesh's size, so the result can stay above the
    // target.
    kept.resize(meshopt_simplify(kept.data(), net.indices.data(), net.indices.size(), &net.points[0].x,
                                 net.points.size(), sizeof(Vec3), std::min(3 * triangles, kept.size()), 0.05F, 0,
                                 nullptr));
    meshopt_optimizeVertexCache(kept.data(), kept.data(), kept.size(), net.points.size());

    std::vector<int> vertexOfPoint(net.points.size(), -1);
    for (const std::uint32_t point : kept) {
        if (vertexOfPoint[point] < 0) {
            // Shells and vertices grow together, so the length of one is the index of the next
            // vertex in the other, also when symptoms follow the body.
            vertexOfPoint[point] = static_cast<int>(hide.shells.size());
            hide.shells.push_back(shellOfPoint[point]);
            hide.mesh.vertices.push_back(sculpture.VertexAt(net.points[point], sculpture.shells[shellOfPoint[point]]));
        }
        hide.mesh.indices.push_back(vertexOfPoint[point]);
    }
}

} // namespace

Hide Hide::Wrap(const Sculpture& sculpture, float cell, std::size_t triangles, std::size_t symptomTriangles) {
    Hide hide{.mesh = {.skinned = true}};
    AddShells(sculpture, cell, triangles, false, hide);
    if (!hide.mesh.indices.empty())
        AddShells(sculpture, cell, symptomTriangles, true, hide);
    return hide;
}

} // namespace vetora
