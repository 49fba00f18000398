/*
 * Estimates how much of the sky a surface point loses to nearby geometry. The constructor copies
 * the mesh's triangles and sorts them into nested boxes, which Divide lays out in one flat list,
 * each parent before its children. Occlusion then sends a fixed fan of rays through FreeDistance,
 * which walks that list without a stack. After construction nothing changes, so queries can come
 * in any order.
 */
#include "bake/solids/Occluder.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

// Divide and FreeDistance both recognise a leaf by this count, so they must share it.
constexpr std::size_t leafSize = 4;
constexpr int rayCount = 96;
constexpr float goldenAngle = 2.39996323F;

bool Meets(const ModelBounds& box, Vec3 origin, Vec3 inverseDirection, float within) {
    const Vec3 low = (box.min - origin) * inverseDirection;
    const Vec3 high = (box.max - origin) * inverseDirection;
    const Vec3 entry = glm::min(low, high);
    const Vec3 exit = glm::max(low, high);
    // Starting at 0 drops boxes behind the ray, and ending at `within` drops those beyond a hit
    // already found.
    return std::max({entry.x, entry.y, entry.z, 0.F}) <= std::min({exit.x, exit.y, exit.z, within});
}

/// The distance to the triangle, from either side, or `within` if that is less.
float DistanceTo(const std::array<Vec3, 3>& triangle, const Ray& ray, float within) {
    const Vec3 ab = triangle[1] - triangle[0];
    const Vec3 ac = triangle[2] - triangle[0];
    const Vec3 across = glm::cross(ray.direction, ac);
    const float volume = glm::dot(ab, across);
    // The ray runs parallel to the triangle, or the triangle has no area.
    if (volume == 0)
        return within;
    const Vec3 offset = ray.origin - triangle[0];
    const Vec3 lifted = glm::cross(offset, ab);
    const float u = glm::dot(offset, across) / volume;
    const float v = glm::dot(ray.direction, lifted) / volume;
    const float distance = glm::dot(ac, lifted) / volume;
    return u >= 0 && v >= 0 && u + v <= 1 && distance > 0 ? std::min(distance, within) : within;
}

/// A spiral over the half sphere around +z, denser where light counts more.
std::vector<Vec3> SkyDirections() {
    std::vector<Vec3> directions;
    for (int index = 0; index < rayCount; ++index) {
        const float share = (index + 0.5F) / rayCount;
        const Vec2 turn{std::cos(index * goldenAngle), std::sin(index * goldenAngle)};
        // The square root spreads the rays evenly over the disc below the half sphere, so 48 of
        // the 96 lie within 45 degrees of +z and a plain average already weighs them by their
        // slant.
        directions.emplace_back(turn * std::sqrt(share), std::sqrt(1 - share));
    }
    return directions;
}

} // namespace

Occluder::Occluder(const ModelMesh& mesh, bool ground) : ground(ground) {
    const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[index]].position; };
    for (std::size_t index = 0; index < mesh.indices.size(); index += 3)
        triangles.push_back({corner(index), corner(index + 1), corner(index + 2)});
    if (!triangles.empty())
        Divide(0, triangles.size());
}

float Occluder::Occlusion(Vec3 point, Vec3 normal, float reach) const {
    static const std::vector<Vec3> directions = SkyDirections();
    // An up axis almost parallel to the normal would leave the turn about it undefined, so steep
    // normals use another.
    const Quat toSurface = LookRotation(normal, std::abs(normal.y) > 0.9F ? forwardAxis : upAxis);
    // Lifted off the surface, so that the rays do not hit the triangle they start from. A reach of
    // 0.2 lifts by 0.002.
    const Vec3 origin = point + normal * std::min(reach / 100, 0.005F);
    float sum = 0;
    for (const Vec3 direction : directions) {
        const float free = FreeDistance({origin, toSurface * direction}, reach) / reach;
        // Blockers count less the farther they are: one at half the reach adds 0.75, and a free
        // ray adds 0. `reach` must be above zero.
        sum += 1 - free * free;
    }
    return sum / rayCount;
}

void Occluder::Divide(std::size_t first, std::size_t end) {
    ModelBounds bounds{triangles[first][0], triangles[first][0]};
    for (std::size_t index = first; index < end; ++index)
        for (const Vec3 corner : triangles[index])
            bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    // An index rather than a reference, because the recursion grows `boxes` and may move its
    // elements.
    const std::size_t box = boxes.size();
    boxes.push_back({bounds, first, end});
    if (end - first > leafSize) {
        const Vec3 size = bounds.Size();
        const int axis = size.x > std::max(size.y, size.z) ? 0 : (size.y > size.z ? 1 : 2);
        const std::size_t middle = (first + end) / 2;
        // Splitting at the median halves the count even if all triangles share a centre, so the
        // recursion ends. The sum of the corners orders them just as their centres would.
        std::ranges::nth_element(triangles.data() + first, triangles.data() + middle, triangles.data() + end, {},
                                 [axis](const Triangle& t) { return t[0][axis] + t[1][axis] + t[2][axis]; });
        Divide(first, middle);
        Divide(middle, end);
    }
    // The place after all descendants. Ten triangles give seven boxes, where box 1 skips to 4 and
    // the root to 7.
    boxes[box].skip = boxes.size();
}

float Occluder::FreeDistance(const Ray& ray, float reach) const {
    float nearest = reach;
    if (ground && ray.direction.y < 0)
        nearest = Clamp(ray.origin.y / -ray.direction.y, 0.F, reach);
    const Vec3 inverseDirection = 1.F / ray.direction;
    for (std::size_t index = 0; index < boxes.size();) {
        const Box& box = boxes[index];
        const bool met = Meets(box.bounds, ray.origin, inverseDirection, nearest);
        if (met && box.end - box.first <= leafSize)
            for (std::size_t triangle = box.first; triangle < box.end; ++triangle)
                nearest = DistanceTo(triangles[triangle], ray, nearest);
        // A box that is met leads on to its first child, or past itself if it is a leaf; a missed
        // one is passed over with everything in it.
        index = met ? index + 1 : box.skip;
    }
    return nearest;
}

} // namespace vetora
