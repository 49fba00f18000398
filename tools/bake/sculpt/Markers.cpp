/*
 * Finds places on an animal's surface by casting rays at it, and turns them into nodes for touch
 * spots and cameras. Each row of Searches gives Find an aim point, directions to try and the bones
 * that may be hit; Cast supplies the hit, and DepthBelow sizes the spot by probing under it.
 * MarkersOf then places cameras around the hits and around the body's bounds. Bone indices double
 * as node indices here, so the caller must put the bones' nodes first in the model, in the
 * sculpture's order.
 */
#include "bake/sculpt/Markers.h"

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

/// Where a spot is looked for: rays from these directions at a point between joints, which must meet a shape of one
/// of the named bones first.
struct Search {
    const char* name;
    // The joints of these bones are averaged, so two of them aim at the point halfway between.
    std::vector<std::string_view> aimBones;
    Vec3 aimOffset;
    // Tried in order, pointing from the aim towards where the ray starts; the first that meets an
    // allowed bone wins.
    std::vector<Vec3> directions;
    // Empty accepts any bone, and also raises the cap on the spot's radius from 0.12 to 0.3.
    std::vector<std::string_view> bones;
};

const std::vector<Search>& Searches() {
    static const std::vector<Search> searches{
        {"back", {"body"}, {0, 0, .03F}, {{0, 1, 0}, {0, 1, -.4F}, {.7F, 1, 0}, {0, 1, -1}}, {"body", "chest", "hips"}},
        {"ear", {"earR"}, {0, 0, 0}, {{1, .3F, .3F}, {1, 0, 0}, {.5F, 1, .3F}, {1, .5F, -.5F}}, {"earR"}},
        {"chest", {"chest"}, {0, 0, 0}, {{.5F, -.1F, 1}, {.3F, -.3F, 1}, {1, 0, .6F}}, {"chest", "body", "neck"}},
        {"stomach", {"body"}, {0, -.06F, 0}, {{1, -.6F, 0}, {1, -.3F, 0}, {1, -.8F, .3F}}, {"body", "hips", "chest"}},
        {"mouth", {"jaw"}, {0, -.01F, 0}, {{0, 0, 1}, {0, -.3F, 1}, {0, .3F, 1}}, {"jaw", "head"}},
        {"nose", {"jaw"}, {0, .06F, 0}, {{0, .15F, 1}, {0, .4F, 1}, {0, 0, 1}}, {"head", "jaw"}},
        {"leg_fore",
         {"foreLowerR", "forePawR"},
         {0, 0, 0},
         {{1, 0, .4F}, {1, 0, 0}, {1, 0, 1}},
         {"foreLowerR", "forePawR"}},
        {"leg_hind",
         {"hindLowerR", "hindPawR"},
         {0, 0, 0},
         {{1, 0, -.3F}, {1, 0, 0}, {1, 0, -1}},
         {"hindLowerR", "hindPawR", "hindUpperR"}},
        {"stroke", {"body", "hips"}, {0, 0, 0}, {{0, 1, 0}, {0, 1, -.5F}, {.7F, 1, 0}}, {"body", "hips", "chest"}},
        {"animal", {"body"}, {0, 0, 0}, {{1, 0, 0}, {1, .3F, 0}}, {}},
        {"head", {"head"}, {0, .15F, .03F}, {{0, 1, .3F}, {0, 1, .6F}, {0, 1, 0}}, {"head"}},
    };
    return searches;
}

struct Hit {
    Vec3 point{};
    Vec3 normal{};
    int bone = 0;
};

/// The first surface of any shell along the ray, and the bone whose shapes lie nearest there.
std::optional<Hit> Cast(const Sculpture& sculpture, const Ray& ray) {
    std::optional<Hit> best;
    float nearest = 0;
    for (const Shell& shell : sculpture.shells) {
        // Symptoms are passed over, or a bandage could stand in the way of the body.
        if (shell.symptom)
            continue;
        const std::optional<Vec3> point = shell.Cast(ray);
        if (!point || (best && glm::distance(*point, ray.origin) >= nearest))
            continue;
        nearest = glm::distance(*point, ray.origin);
        ModelVertex vertex;
        shell.Skin(vertex, *point);
        best = Hit{*point, shell.Normal(*point), vertex.bones[0]};
    }
    return best;
}

int Bone(const Sculpture& sculpture, std::string_view name, const Node& source, const char* spot) {
    const int bone = sculpture.FindBone(name);
    if (bone == ModelNode::none)
        source.Fail("an animal needs the bone '" + std::string(name) + "' for its " + spot);
    return bone;
}

Hit Find(const Sculpture& sculpture, const Search& search, const Node& source) {
    Vec3 aim{};
    for (const std::string_view name : search.aimBones)
        aim += sculpture.bones[Bone(sculpture, name, source, search.name)].joint / float(search.aimBones.size());
    aim += search.aimOffset;
    std::vector<int> allowed;
    for (const std::string_view name : search.bones)
        allowed.push_back(Bone(sculpture, name, source, search.name));
    constexpr float away = 4;
    for (const Vec3 direction : search.directions) {
        const Vec3 towards = Normalized(direction);
        // The ray starts 4 units out and runs back to the aim, so it meets the outer surface
        // first. A hit on a bone that is not allowed, such as a leg in front of the stomach, moves
        // on to the next direction.
        const std::optional<Hit> hit = Cast(sculpture, {aim + towards * away, -towards});
        if (hit && (allowed.empty() || std::ranges::count(allowed, hit->bone) > 0))
            return *hit;
    }
    source.Fail(std::string("the body has no place for its ") + search.name);
}

/// How deep the body is below a spot, along its normal.
float DepthBelow(const Sculpture& sculpture, const Hit& hit) {
    // Walks inwards in steps of 0.01 until a point lies outside all the body's shells, or gives up
    // at about 0.5.
    float depth = 0.01F;
    const auto inside = [&](Vec3 point) {
        return std::ranges::any_of(sculpture.shells,
                                   [&](const Shell& shell) { return !shell.symptom && shell.Distance(point) < 0; });
    };
    while (depth < 0.5F && inside(hit.point - hit.normal * depth))
        depth += 0.01F;
    return depth;
}

Quat Facing(Vec3 forward) {
    // Up must not run along the view, so a nearly vertical direction takes the forward axis
    // instead.
    const Vec3 up = std::abs(forward.y) > 0.95F ? forwardAxis : upAxis;
    return LookRotation(forward, up);
}

ModelNode Camera(std::string name, Vec3 target, Vec3 from) {
    return {std::move(name), ModelNode::none, from, Facing(Normalized(target - from))};
}

} // namespace

void CheckSymptoms(const Sculpture& sculpture, const Node& source) {
    // The name alone is not enough: the shell must also be marked as a symptom.
    for (const std::string_view name : symptomShells)
        if (std::ranges::none_of(sculpture.shells,
                                 [&](const Shell& shell) { return shell.symptom && shell.name == name; }))
            source.Fail("an animal needs the symptom '" + std::string(name) + "'");
    for (const std::string_view name : symptomOverlays)
        if (std::ranges::none_of(sculpture.overlays, [&](const Painting& overlay) { return overlay.name == name; }))
            source.Fail("an animal needs the overlay '" + std::string(name) + "'");
}

std::vector<ModelNode> MarkersOf(const Sculpture& sculpture, const Node& source) {
    std::vector<ModelNode> nodes;
    std::vector<ModelNode> docks;
    Vec3 headSpot{};
    for (const Search& search : Searches()) {
        const Hit hit = Find(sculpture, search, source);
        // Half the depth: a body 0.2 deep gives 0.1, while 0.4 gives 0.2, which is cut to 0.12
        // unless the search accepts any bone.
        const float radius = Clamp(DepthBelow(sculpture, hit) * 0.5F, 0.06F, search.bones.empty() ? 0.3F : 0.12F);
        const Quat outwards = Facing(hit.normal);
        // The position is relative to the joint, as the bone is the parent. A plain difference is
        // enough because the bones' nodes are given positions only.
        nodes.push_back({std::string("spot_") + search.name, hit.bone, hit.point - sculpture.bones[hit.bone].joint,
                         outwards, Vec3(radius)});
        docks.push_back(Camera(std::string("dock_") + search.name, hit.point, hit.point + hit.normal * dockDistance));
        // The devices look at a spot from its side and never from below, where the floor would be in the way.
        const Vec3 level = Vec3(hit.normal.x, std::max(hit.normal.y, 0.F), hit.normal.z);
        // A normal of (0.6, -0.8, 0) levels out to (0.6, 0, 0) and so to (1, 0, 0). One that
        // points nearly straight down leaves almost nothing to normalise and is kept as it is.
        const Vec3 out = glm::length(level) > 0.3F ? Normalized(level) : hit.normal;
        docks.push_back(Camera(std::string("view_") + search.name, hit.point, hit.point + out * dockDistance));
        if (std::string_view(search.name) == "head")
            headSpot = hit.point;
    }
    nodes.insert(nodes.end(), docks.begin(), docks.end());

    const ModelBounds bounds = sculpture.Body().Bounds();
    const Vec3 middle = (bounds.min + bounds.max) / 2.F;
    // Height counts from y = 0 rather than from the lowest point.
    const float size = std::max({bounds.max.x - bounds.min.x, bounds.max.y, bounds.max.z - bounds.min.z});
    const Vec3 face = headSpot - Vec3(0, size * .12F, 0);
    // From here on distances are multiples of the size, so large and small animals fill the
    // picture alike.
    nodes.push_back(Camera("portrait", face, face + Vec3(.25F, .05F, 1) * size * .9F));
    nodes.push_back(Camera("postcard_01", middle, middle + Vec3(.9F, .45F, 1.6F) * size));
    nodes.push_back(Camera("postcard_02", middle, middle + Vec3(1.8F, .3F, .2F) * size));
    nodes.push_back(Camera("postcard_03", middle, middle + Vec3(-1.2F, .8F, 1.2F) * size));
    nodes.push_back({"orbit", ModelNode::none, middle, noRotation, Vec3(size * 4.5F)});
    // The devices' view of the whole animal from its right, in a space whose unit is the animal's size.
    const Vec3 side = middle + Vec3(1.5F, .15F, 0) * size;
    nodes.push_back({"sideView", ModelNode::none, side, Facing(Normalized(middle - side)), Vec3(size)});
    return nodes;
}

} // namespace vetora
