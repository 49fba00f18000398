/*
 * Coarsens a mesh by edge collapses taken from a priority queue. The constructor groups vertices
 * into places and offers a move along each edge in both directions; MovesFor decides whether the
 * move keeps the surface whole, and Price what it costs. CollapseUpTo takes the cheapest offer,
 * checks it again, applies it and offers the moves around it anew. Vertices never change position:
 * only triangle corners are rewritten, and each remaining vertex keeps a list of those it
 * replaced. Costs are measured from those full-mesh vertices, so small strays cannot add up
 * unnoticed over many moves.
 */
#include "bake/levels/Collapser.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace vetora {
namespace {

/// Positions closer than this are one place.
constexpr float placeGrain = 1e-5F;
/// Shade steps up to this, of 255, do not show.
constexpr int mostShadeStep = 4;
/// Shade that strays over a patch shows more than an outline that strays as far: a full step of black to white
/// counts as this many times the patch's width.
constexpr float shadeWeight = 2;
/// The most triangles that may come to share a vertex.
constexpr std::size_t mostFan = 16;
/// Coordinates that stray less than this slide a texture by too little to see.
constexpr float mostUvStray = 0.004F;
/// A texture that slides further shows its painted edges as shade would: it costs this many times the slide.
constexpr float slideWeight = shadeWeight;

// The weights belong to the corners a, b and c in that order and add up to 1, so shades and
// coordinates can be blended with them just as the point is.
struct Nearest {
    Vec3 point;
    Vec3 weights;
};

/// The point of a triangle nearest to `p`, and its barycentric weights.
Nearest NearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    // The corners and edges are ruled out one after another, and the inside is what remains. For a
    // (0,0,0), b (2,0,0), c (0,2,0) and p (1,-1,0), d1 is 2 and d3 is -2, so vc is -8 and the edge
    // from a to b answers with v = 0.5: the point (1,0,0).
    if (d1 <= 0 && d2 <= 0)
        return {a, {1, 0, 0}};
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return {b, {0, 1, 0}};
    // vc, vb and va are the weights of c, b and a before they are scaled to add up to 1. One that
    // is not positive means that p lies on or beyond the edge opposite that corner.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        const float v = d1 / (d1 - d3);
        return {a + v * ab, {1 - v, v, 0}};
    }
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return {c, {0, 0, 1}};
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        const float w = d2 / (d2 - d6);
        return {a + w * ac, {1 - w, 0, w}};
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
        const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return {b + w * (c - b), {0, 1 - w, w}};
    }
    const float denominator = 1 / (va + vb + vc);
    const float v = vb * denominator;
    const float w = vc * denominator;
    return {a + ab * v + ac * w, {1 - v - w, v, w}};
}

/// How far a shade blended from three vertices strays from the one that it stands in for, from 0 to 1.
float ShadeStray(const ModelVertex& wanted, const std::array<const ModelVertex*, 3>& corners, Vec3 weights) {
    const auto blend = [&](auto field) {
        float sum = 0;
        for (std::size_t corner = 0; corner < 3; ++corner)
            sum += weights[static_cast<glm::length_t>(corner)] * static_cast<float>(field(*corners.at(corner)));
        return sum;
    };
    // Colours, occlusion and gloss are compared in steps of 255, and the largest difference
    // counts, not the sum.
    float stray = 0;
    const auto compare = [&](auto field) {
        stray = std::max(stray, std::abs(blend(field) - static_cast<float>(field(wanted))));
    };
    compare([](const ModelVertex& v) { return v.color.r; });
    compare([](const ModelVertex& v) { return v.color.g; });
    compare([](const ModelVertex& v) { return v.color.b; });
    compare([](const ModelVertex& v) { return v.color.a; });
    compare([](const ModelVertex& v) { return v.occlusion; });
    compare([](const ModelVertex& v) { return v.gloss; });
    // A difference of 4 steps counts as none, while 5 steps give 5 / 255, about 0.02.
    stray = stray <= mostShadeStep ? 0 : stray / 255;
    Vec3 normal{};
    for (std::size_t corner = 0; corner < 3; ++corner)
        normal += weights[static_cast<glm::length_t>(corner)] * corners.at(corner)->normal;
    // Light falls off with the cosine, so a normal that turns by a few degrees changes little.
    const float turn = glm::length(normal) > 0 ? 1 - glm::dot(glm::normalize(normal), wanted.normal) : 1;
    // Normals may turn by about 10 degrees for free. Beyond that the stray is twice the cosine's
    // loss, so a turn of 60 degrees already counts as the full 1, as do blended normals that
    // cancel out.
    return std::max(stray, turn > 0.015F ? std::min(2 * turn, 1.F) : 0.F);
}

// The cross product of two edges: it points along the normal given by the winding, and its length
// is twice the area.
Vec3 Face(const ModelMesh& mesh, const std::array<std::uint32_t, 3>& corners) {
    const Vec3 a = mesh.vertices[corners[0]].position;
    return glm::cross(mesh.vertices[corners[1]].position - a, mesh.vertices[corners[2]].position - a);
}

/// Twice the signed area that the corners cover in the texture.
float UvFace(const ModelMesh& mesh, const std::array<std::uint32_t, 3>& corners) {
    const Vec2 a = mesh.vertices[corners[0]].uv;
    const Vec2 ab = mesh.vertices[corners[1]].uv - a;
    const Vec2 ac = mesh.vertices[corners[2]].uv - a;
    return ab.x * ac.y - ab.y * ac.x;
}

/// How long a step of 1 across the texture is on the triangle; none where its texture has no area.
std::optional<float> UnitsPerUv(const ModelMesh& mesh, const std::array<std::uint32_t, 3>& corners) {
    const float uvArea = std::abs(UvFace(mesh, corners));
    if (uvArea <= 1e-12F)
        return std::nullopt;
    // Both areas are doubled, so the factor cancels. A right triangle with sides of 2 units that
    // takes up 0.5 by 0.5 of the texture gives sqrt(4 / 0.25) = 4 units for a step of 1.
    return std::sqrt(glm::length(Face(mesh, corners)) / uvArea);
}

} // namespace

Collapser::Collapser(const ModelMesh& mesh, Keeps keeps) : mesh(mesh), keeps(keeps) {
    trianglesOf.resize(mesh.vertices.size());
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        const std::array<std::uint32_t, 3> triangle{mesh.indices[corner], mesh.indices[corner + 1],
                                                    mesh.indices[corner + 2]};
        // A triangle that names a vertex twice has no area and would upset the counting of edges,
        // so it never gets a number. Triangle numbers here can thus differ from those in the mesh.
        if (triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[0] == triangle[2])
            continue;
        for (const std::uint32_t vertex : triangle)
            trianglesOf[vertex].push_back(static_cast<std::uint32_t>(triangles.size()));
        triangles.push_back(triangle);
    }
    live.assign(triangles.size(), true);
    liveTriangles = triangles.size();

    std::map<std::array<long, 3>, std::uint32_t> places;
    placeOf.resize(mesh.vertices.size());
    for (std::uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        // Positions are rounded to a grid, so x values of 0.000009 and 0.000012 both land in cell
        // 1 and share a place.
        const Vec3 at = mesh.vertices[vertex].position / placeGrain;
        const auto [found, added] = places.try_emplace({std::lround(at.x), std::lround(at.y), std::lround(at.z)},
                                                       static_cast<std::uint32_t>(verticesAt.size()));
        if (added)
            verticesAt.emplace_back();
        placeOf[vertex] = found->second;
        verticesAt[found->second].push_back(vertex);
    }
    // Offer reads the stamps and, through Price, the swallowed lists, so both need their full size
    // before the first offer.
    stamps.assign(verticesAt.size(), 0);
    swallowed.resize(mesh.vertices.size());
    // An edge between two triangles is offered by both of them. The spare offers do no harm: once
    // one is carried out, the stamps make the other stale.
    for (const auto& triangle : triangles)
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t from = placeOf[triangle.at(corner)];
            const std::uint32_t to = placeOf[triangle.at((corner + 1) % 3)];
            Offer(from, to);
            Offer(to, from);
        }
}

// Offers above the limit stay in the queue, so a later call with a higher limit carries on from
// the mesh as this one left it.
void Collapser::CollapseUpTo(float mostShadedError, std::size_t fewestTriangles) {
    while (liveTriangles > fewestTriangles && !candidates.empty() && candidates.top().shaded <= mostShadedError) {
        const Candidate next = candidates.top();
        candidates.pop();
        // A stamp that has moved on means that the surroundings of one end have changed since the
        // offer, and that newer offers have taken its place.
        if (stamps[next.from] != next.fromStamp || stamps[next.to] != next.toStamp)
            continue;
        // Matching stamps do not prove that the price still holds. It also depends on the
        // triangles around the neighbours of the moving vertex, and those can change without
        // either end being touched.
        const auto moves = MovesFor(next.from, next.to);
        const auto cost = moves ? Price(*moves) : std::nullopt;
        if (!cost)
            continue;
        // A move that grew dearer since it was offered waits for its turn again.
        if (cost->shaded > next.shaded) {
            // An offer made at 0.01 that now costs 0.03 goes back with the new price, so cheaper
            // ones pass first and the limit is tested against the true cost. If nothing changes
            // meanwhile, it comes out at the same price and is carried out.
            candidates.push({cost->shaded, next.from, next.to, next.fromStamp, next.toStamp});
            continue;
        }
        Apply(*moves);
        error = std::max(error, cost->error);
        shadedError = std::max(shadedError, cost->shaded);
        // The emptied place has no triangles left and so is not among the touched ones; its own
        // stamp retires every offer that still names it.
        ++stamps[next.from];
        std::vector<std::uint32_t> touched{next.to};
        for (const std::uint32_t vertex : verticesAt[next.to])
            for (const std::uint32_t neighbour : NeighboursOf(vertex))
                touched.push_back(placeOf[neighbour]);
        std::ranges::sort(touched);
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        // All stamps must move on before the first new offer is made. In a single loop, an offer
        // between two touched places would turn stale as soon as the second one was stamped.
        for (const std::uint32_t place : touched)
            ++stamps[place];
        for (const std::uint32_t place : touched)
            OfferAround(place);
    }
}

// The indices refer to the vertices of the full mesh, so every level can share one set of
// vertices.
std::vector<std::uint32_t> Collapser::Indices() const {
    std::vector<std::uint32_t> indices;
    indices.reserve(liveTriangles * 3);
    for (std::size_t triangle = 0; triangle < triangles.size(); ++triangle)
        if (live[triangle])
            indices.insert(indices.end(), triangles[triangle].begin(), triangles[triangle].end());
    return indices;
}

// Apply only marks triangles as dead, and they leave the lists here. The reference points into the
// list itself, so a caller must not add to or clear that vertex's list while it loops over it.
const std::vector<std::uint32_t>& Collapser::TrianglesOf(std::uint32_t vertex) {
    std::erase_if(trianglesOf[vertex], [&](std::uint32_t triangle) { return !IsLive(triangle); });
    return trianglesOf[vertex];
}

bool Collapser::Contains(std::uint32_t triangle, std::uint32_t vertex) const {
    return std::ranges::count(triangles[triangle], vertex) > 0;
}

// Vertices on either side of a crease or seam have different numbers, so a seam counts as a border
// here even where the surface is closed. Far ends 4, 5, 5, 6 mean a border, as 4 shows up once. An
// edge with three triangles counts as one too.
bool Collapser::IsOnBorder(std::uint32_t vertex) {
    std::vector<std::uint32_t> ends;
    for (const std::uint32_t triangle : TrianglesOf(vertex))
        for (const std::uint32_t corner : triangles[triangle])
            if (corner != vertex)
                ends.push_back(corner);
    std::ranges::sort(ends);
    // Inside a surface each edge has two triangles, so each far end shows up twice.
    for (std::size_t index = 0; index < ends.size();) {
        std::size_t same = index;
        while (same < ends.size() && ends[same] == ends[index])
            ++same;
        if (same - index != 2)
            return true;
        index = same;
    }
    return false;
}

bool Collapser::IsBorderEdge(std::uint32_t one, std::uint32_t other) {
    return std::ranges::count_if(TrianglesOf(one), [&](std::uint32_t triangle) { return Contains(triangle, other); }) ==
           1;
}

// The result is sorted and free of duplicates; MovesFor relies on the order for its binary search.
std::vector<std::uint32_t> Collapser::NeighboursOf(std::uint32_t vertex) {
    std::vector<std::uint32_t> neighbours;
    for (const std::uint32_t triangle : TrianglesOf(vertex))
        for (const std::uint32_t corner : triangles[triangle])
            if (corner != vertex)
                neighbours.push_back(corner);
    std::ranges::sort(neighbours);
    neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
    return neighbours;
}

std::optional<std::vector<Collapser::Move>> Collapser::MovesFor(std::uint32_t from, std::uint32_t to) {
    std::vector<Move> moves;
    for (const std::uint32_t vertex : verticesAt[from]) {
        // Vertices that have been swallowed stay listed at their place but have no triangles, so
        // there is nothing to move.
        if (TrianglesOf(vertex).empty())
            continue;
        const std::vector<std::uint32_t> neighbours = NeighboursOf(vertex);
        const auto onto = std::ranges::find_if(neighbours, [&](std::uint32_t other) { return placeOf[other] == to; });
        // Every vertex of the place needs an edge of its own to the target. If one side of a seam
        // had to stay behind, the move would tear the seam open, so the whole move is refused.
        if (onto == neighbours.end())
            return std::nullopt;
        // A border may only slide along itself, or the outline would change.
        if (IsOnBorder(vertex) && !(IsOnBorder(*onto) && IsBorderEdge(vertex, *onto)))
            return std::nullopt;
        // Each neighbour that both ends share must close a triangle over the edge, or the surface would fold.
        const std::vector<std::uint32_t> across = NeighboursOf(*onto);
        // An edge inside a surface has two triangles over it, and its ends should share just those
        // two far corners. A third shared neighbour, with no triangle between, would leave two
        // sheets joined along one edge after the move. The ends themselves are not counted, as
        // neither is its own neighbour.
        std::size_t shared = 0;
        for (const std::uint32_t neighbour : neighbours)
            shared += std::ranges::binary_search(across, neighbour) ? 1 : 0;
        const auto over = std::ranges::count_if(TrianglesOf(vertex),
                                                [&](std::uint32_t triangle) { return Contains(triangle, *onto); });
        if (std::cmp_not_equal(shared, over))
            return std::nullopt;
        moves.push_back({vertex, *onto});
    }
    if (moves.empty())
        return std::nullopt;
    return moves;
}

// Only the triangle nearest to the sample is asked for its shade and coordinates, since that is
// the one that will be seen in its place. The cost only ever grows, so one Cost can gather the
// worst over many samples.
bool Collapser::Covers(const Fan& fan, std::uint32_t owner, std::uint32_t sample, Cost& cost) const {
    const ModelVertex& wanted = mesh.vertices[sample];
    float distance = std::numeric_limits<float>::max();
    float shaded = 0;
    float slide = 0;
    for (const auto& triangle : fan) {
        const std::array<const ModelVertex*, 3> corners{&mesh.vertices[triangle[0]], &mesh.vertices[triangle[1]],
                                                        &mesh.vertices[triangle[2]]};
        const Nearest nearest =
            NearestOnTriangle(wanted.position, corners[0]->position, corners[1]->position, corners[2]->position);
        const float gap = glm::distance(nearest.point, wanted.position);
        if (gap >= distance)
            continue;
        distance = gap;
        shaded = keeps == Keeps::shape ? 0 : ShadeStray(wanted, corners, nearest.weights);
        if (keeps == Keeps::shadeAndPicture) {
            const auto unitsPerUv = UnitsPerUv(mesh, triangle);
            // Without any area in the texture, a slide cannot be turned into a length, so the
            // triangle cannot stand in for the sample.
            if (!unitsPerUv)
                return false;
            const Vec2 uv = nearest.weights.x * corners[0]->uv + nearest.weights.y * corners[1]->uv +
                            nearest.weights.z * corners[2]->uv;
            const float uvStray = glm::distance(uv, wanted.uv);
            // A slide of 0.01 where a step of 1 spans 4 units is 0.04 units, which slideWeight
            // then doubles to 0.08.
            slide = uvStray <= mostUvStray ? 0 : uvStray * *unitsPerUv;
        }
    }
    if (fan.empty())
        return false;
    cost.error = std::max(cost.error, distance);
    // The distance to the owner serves as the width of the patch: a shade stray of 0.1 at 0.5
    // units from it costs 2 * 0.1 * 0.5 = 0.1. When only the shape is kept, the plain distance
    // remains.
    cost.shaded = std::max({cost.shaded, distance,
                            shadeWeight * shaded * glm::distance(wanted.position, mesh.vertices[owner].position),
                            slideWeight * slide});
    return true;
}

// Changes nothing in the mesh: each move is weighed against the triangles as they are now. The
// cost is the worst of all the moves together, and a single refusal rejects them all.
std::optional<Collapser::Cost> Collapser::Price(const std::vector<Move>& moves) {
    Cost cost;
    for (const Move& move : moves) {
        const std::uint32_t from = move.from;
        const std::uint32_t onto = move.onto;
        // The triangles around a vertex once the move is made.
        const auto fanAfter = [&](std::uint32_t vertex) {
            Fan fan;
            // A triangle with both ends of the edge as corners collapses to a line and drops out;
            // in the others, the moving vertex is swapped for its target.
            for (const std::uint32_t triangle : TrianglesOf(vertex))
                if (!Contains(triangle, from) || !Contains(triangle, onto)) {
                    fan.push_back(triangles[triangle]);
                    std::ranges::replace(fan.back(), from, onto);
                }
            return fan;
        };
        Fan fan = fanAfter(onto);
        for (const std::uint32_t triangle : TrianglesOf(from)) {
            if (Contains(triangle, onto))
                continue;
            std::array<std::uint32_t, 3> moved = triangles[triangle];
            std::ranges::replace(moved, from, onto);
            const Vec3 before = Face(mesh, triangles[triangle]);
            const Vec3 after = Face(mesh, moved);
            const float beforeLength = glm::length(before);
            const float afterLength = glm::length(after);
            // A triangle may shrink to nothing no more than it may turn over.
            if (afterLength <= 1e-4F * beforeLength || glm::dot(before, after) <= 0.2F * beforeLength * afterLength)
                return std::nullopt;
            // Nor may its picture turn over or shrink to a line.
            if (keeps == Keeps::shadeAndPicture && UvFace(mesh, moved) * UvFace(mesh, triangles[triangle]) <= 0)
                return std::nullopt;
            fan.push_back(moved);
        }
        // A vertex that gathers many triangles makes slivers, and each later move around it dearer to weigh.
        if (fan.size() > mostFan)
            return std::nullopt;
        const auto covered = [&](const Fan& around, std::uint32_t owner) {
            return std::ranges::all_of(swallowed[owner],
                                       [&](std::uint32_t sample) { return Covers(around, owner, sample, cost); });
        };
        // Three groups end up under the new fan: the moving vertex, those that the target already
        // stood in for, and those that the moving vertex brings along.
        if (!Covers(fan, onto, from, cost) || !covered(fan, onto) ||
            !std::ranges::all_of(swallowed[from],
                                 [&](std::uint32_t sample) { return Covers(fan, onto, sample, cost); }))
            return std::nullopt;
        // What the neighbours stand in for lies in triangles that the move changes too.
        for (const std::uint32_t neighbour : NeighboursOf(from))
            if (neighbour != onto && !swallowed[neighbour].empty() && !covered(fanAfter(neighbour), neighbour))
                return std::nullopt;
    }
    return cost;
}

void Collapser::Offer(std::uint32_t from, std::uint32_t to) {
    // Two corners of a triangle can share a place, and a place cannot move onto itself.
    if (from == to)
        return;
    const auto moves = MovesFor(from, to);
    if (!moves)
        return;
    // The stamps are noted as they stand now; CollapseUpTo takes the offer up only if both are
    // still the same.
    if (const auto cost = Price(*moves))
        candidates.push({cost->shaded, from, to, stamps[from], stamps[to]});
}

void Collapser::OfferAround(std::uint32_t place) {
    std::vector<std::uint32_t> around;
    for (const std::uint32_t vertex : verticesAt[place])
        for (const std::uint32_t neighbour : NeighboursOf(vertex))
            around.push_back(placeOf[neighbour]);
    std::ranges::sort(around);
    around.erase(std::unique(around.begin(), around.end()), around.end());
    for (const std::uint32_t other : around) {
        // Both directions are offered because they can differ in cost, or only one may be allowed,
        // as when a vertex inside a face meets one on the border.
        Offer(place, other);
        Offer(other, place);
    }
}

void Collapser::Apply(const std::vector<Move>& moves) {
    for (const auto [from, onto] : moves) {
        for (const std::uint32_t triangle : TrianglesOf(from)) {
            if (Contains(triangle, onto)) {
                // The dead triangle stays in the lists of its other corners until TrianglesOf next
                // sweeps them.
                live[triangle] = false;
                --liveTriangles;
            } else {
                // The triangle keeps its number, so the lists of its other two corners stay right:
                // with 7 moving onto 8, {3, 7, 9} becomes {3, 8, 9}, and only the list of 8 gains
                // an entry.
                std::ranges::replace(triangles[triangle], from, onto);
                trianglesOf[onto].push_back(triangle);
            }
        }
        // The moved triangles are still live, so no sweep would remove them from here; left in the
        // list, they would make the vertex seem to be in use.
        trianglesOf[from].clear();
        std::vector<std::uint32_t>& into = swallowed[onto];
        into.push_back(from);
        // The whole list passes on, so each vertex that has gone stands in exactly one list. If 5
        // had swallowed 2 and now moves onto 8, then 8 gains both 5 and 2, and the list of 5 is
        // emptied.
        into.insert(into.end(), swallowed[from].begin(), swallowed[from].end());
        swallowed[from].clear();
    }
}

} // namespace vetora
