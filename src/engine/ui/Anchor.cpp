/*
 * Converts anchors from and to text, looking both ways through one table of names before it turns
 * to numbers.
 */
#include "engine/ui/Anchor.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <array>

namespace vetora {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;

    // The pivot is the middle of the range, so "fillTop" gets (0.5, 1) and "topLeft" gets its own
    // corner.
    Anchor Make() const { return {min, max, (min + max) * 0.5F}; }
};

const std::array<NamedAnchor, 16> namedAnchors{{
    {"topLeft", {0, 1}, {0, 1}},
    {"top", {0.5F, 1}, {0.5F, 1}},
    {"topRight", {1, 1}, {1, 1}},
    {"left", {0, 0.5F}, {0, 0.5F}},
    {"center", {0.5F, 0.5F}, {0.5F, 0.5F}},
    {"right", {1, 0.5F}, {1, 0.5F}},
    {"bottomLeft", {0, 0}, {0, 0}},
    {"bottom", {0.5F, 0}, {0.5F, 0}},
    {"bottomRight", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"fillWidth", {0, 0.5F}, {1, 0.5F}},
    {"fillHeight", {0.5F, 0}, {0.5F, 1}},
    {"fillTop", {0, 1}, {1, 1}},
    {"fillBottom", {0, 0}, {1, 0}},
    {"fillLeft", {0, 0}, {0, 1}},
    {"fillRight", {1, 0}, {1, 1}},
}};

} // namespace

Anchor TextForm<Anchor>::Parse(std::string_view text) {
    if (const auto named = std::ranges::find(namedAnchors, text, &NamedAnchor::name); named != namedAnchors.end())
        return named->Make();

    const std::size_t count = Split(text, ',').size();
    // The pivot keeps its default of 0.5 here, so "0,1" has the same point as "topLeft" but does
    // not equal it.
    if (count == 2) {
        const Vec2 point = TextForm<Vec2>::Parse(text);
        return {point, point};
    }
    if (count == 4) {
        const Vec4 range = TextForm<Vec4>::Parse(text);
        // Equal edges are allowed; a reversed range such as "1,0,0,1" falls through to the error.
        if (range.x <= range.z && range.y <= range.w)
            return {{range.x, range.y}, {range.z, range.w}};
    }
    throw ParseError(text, "an anchor such as topLeft, fill, fillTop, x,y or left,bottom,right,top");
}

// The pivot takes part in the comparison, so "0,0,1,1" prints as "fill", whose pivot is also the
// centre, while "0,1" prints as a range.
std::string TextForm<Anchor>::Print(const Anchor& value) {
    const auto named = std::ranges::find(namedAnchors, value, &NamedAnchor::Make);
    return named != namedAnchors.end() ? std::string(named->name) : TextForm<Vec4>::Print({value.min, value.max});
}

} // namespace vetora
