/*
 * Lines items up in two rounds: the first adds up what they need, the second shares out the spare
 * length and sets the cells. Across the line each cell spans the whole area, and the largest need
 * counts.
 */
#include "engine/ui/LineLayout.h"

#include <algorithm>

namespace vetora {

Vec2 LineLayout::Divide(std::vector<Item>& items, const Box2& area) const {
    if (items.empty())
        return {};
    const int across = 1 - axis;

    Vec2 needed{};
    needed[axis] = gap[axis] * static_cast<float>(items.size() - 1);
    float stretching = 0;
    for (Item& item : items) {
        item.cell = {{}, item.Need(area.Size())};
        needed[axis] += item.cell.max[axis];
        stretching += item.Stretches(axis) ? 1 : 0;
    }
    // In a length of 300, a fixed 100 and two stretching items of at least 20, with gaps of 10,
    // need 160. The spare 140 gives each stretching item 70 more.
    const float spare = stretching > 0 ? std::max(0.F, area.Size()[axis] - needed[axis]) : 0;

    // The spare is added to both axes, but only the block's position along the line is read.
    const Box2 block = Aligned(needed + spare, area);
    float travelled = 0;
    for (Item& item : items) {
        Vec2 need = item.cell.Size();
        const float length = need[axis] + (item.Stretches(axis) ? spare / stretching : 0);
        item.cell = area;
        item.cell.min[axis] = axis == 0 ? block.min.x + travelled : block.max.y - travelled - length;
        item.cell.max[axis] = item.cell.min[axis] + length;
        travelled += length + gap[axis];
        // A text that wraps knows its height only now that it has its width.
        if (item.Stretches(axis))
            need = item.Need(item.cell.Size());
        needed[across] = std::max(needed[across], need[across]);
    }
    return needed;
}

} // namespace vetora
