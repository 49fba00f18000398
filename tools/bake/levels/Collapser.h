#pragma once

#include "engine/render/ModelData.h"

#include <queue>

namespace vetora {

/// Makes a hard-surface mesh coarser by moving vertices onto neighbours, one at a time, the cheapest first. A vertex
/// moves only where every triangle around it stays where it was and keeps its shade: within a flat face, along a
/// straight edge, or past a bevel too small to see. Vertices that share a place, on either side of a crease or a seam
/// of colour or coordinates, move together, so that nothing opens between them. What a move costs is how far the
/// vertices it has swallowed lie from the triangles now covering them, or how far their shade strays there.
class Collapser {
public:
    /// What a move must keep besides the surface's shape.
    enum class Keeps {
        /// The shade of the vertices and their normals.
        shade,
        /// The shade, and the coordinates of a texture: a move that slides them pays for it, and none may turn a
        /// picture over.
        shadeAndPicture,
        /// Only the shape, for the sun's shadow map, which knows no shade.
        shape,
    };

    Collapser(const ModelMesh& mesh, Keeps keeps);

    /// Moves vertices until the cheapest move would cost more than `mostShadedError`, in the mesh's units, or until
    /// no more than `fewestTriangles` are left.
    void CollapseUpTo(float mostShadedError, std::size_t fewestTriangles = 0);

    std::vector<std::uint32_t> Indices() const;
    std::size_t TriangleCount() const { return liveTriangles; }
    /// The most that any move so far cost: how far the surface strays, and with its shade.
    float Error() const { return error; }
    float ShadedError() const { return shadedError; }

private:
    struct Cost {
        float error = 0;
        float shaded = 0;
    };
    struct Candidate {
        float shaded;
        std::uint32_t from;
        std::uint32_t to;
        std::uint32_t fromStamp;
        std::uint32_t toStamp;
        bool operator>(const Candidate& other) const { return shaded > other.shaded; }
    };
    using Fan = std::vector<std::array<std::uint32_t, 3>>;
    /// One vertex moving onto another of the target place.
    struct Move {
        std::uint32_t from;
        std::uint32_t onto;
    };

    bool IsLive(std::uint32_t triangle) const { return live[triangle]; }
    /// Live triangles around a vertex, with dead ones swept out.
    const std::vector<std::uint32_t>& TrianglesOf(std::uint32_t vertex);
    bool Contains(std::uint32_t triangle, std::uint32_t vertex) const;
    /// Whether the vertex lies on an edge that only one live triangle has.
    bool IsOnBorder(std::uint32_t vertex);
    bool IsBorderEdge(std::uint32_t one, std::uint32_t other);
    std::vector<std::uint32_t> NeighboursOf(std::uint32_t vertex);
    /// The moves that take place `from` onto place `to`, or none if one of its vertices cannot go.
    std::optional<std::vector<Move>> MovesFor(std::uint32_t from, std::uint32_t to);
    /// Adds to `cost` how far the fan strays from a vertex of the full mesh that `owner` stands in for. False if it
    /// cannot stand in for it at all.
    bool Covers(const Fan& fan, std::uint32_t owner, std::uint32_t sample, Cost& cost) const;
    std::optional<Cost> Price(const std::vector<Move>& moves);
    void Offer(std::uint32_t from, std::uint32_t to);
    void OfferAround(std::uint32_t place);
    void Apply(const std::vector<Move>& moves);

    const ModelMesh& mesh;
    Keeps keeps;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    std::vector<bool> live;
    std::size_t liveTriangles = 0;
    std::vector<std::vector<std::uint32_t>> trianglesOf;
    /// Vertices at one position form a place; each vertex knows its place, and each place its vertices.
    std::vector<std::uint32_t> placeOf;
    std::vector<std::vector<std::uint32_t>> verticesAt;
    std::vector<std::uint32_t> stamps;
    /// The vertices of the full mesh that each vertex stands in for now.
    std::vector<std::vector<std::uint32_t>> swallowed;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> candidates;
    float error = 0;
    float shadedError = 0;
};

} // namespace vetora
