/*
 * Fills lines of `perLine` equal cells in the order of the items, starting at the top left of a
 * block that `Aligned` places in the area.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

namespace vetora {

void Grid::CheckContent() const {
    if (columns > 0 && rows > 0)
        throw std::runtime_error("a Grid takes columns or rows, not both");
}

Vec2 Grid::Divide(std::vector<Item>& items, const Box2& area) const {
    if (items.empty())
        return {};
    const Vec2 pitch = cell + gap;
    const int count = static_cast<int>(items.size());
    // The allowance keeps rounding from losing a column that fits exactly.
    const int fitting = FloorToInt((area.Size().x + gap.x) / pitch.x + 0.001F);
    // At least 1, so that an area narrower than a cell still works and nothing below divides by
    // zero; at most the count, so that the block has no unused columns.
    const int perLine = Clamp(rows > 0 ? rows : (columns > 0 ? columns : fitting), 1, count);
    const auto columnAndRow = [&](int inLine, int line) { return rows > 0 ? Vec2(line, inLine) : Vec2(inLine, line); };

    // The last cell of a line has no gap after it. Seven items at 3 per line make (7 + 2) / 3 = 3
    // lines; with cells of 100 and gaps of 10 that needs 3 * 110 - 10 = 320 each way.
    const Vec2 needed = columnAndRow(perLine, (count + perLine - 1) / perLine) * pitch - gap;
    const Box2 block = Aligned(needed, area);
    int index = 0;
    for (Item& item : items) {
        const Vec2 offset = columnAndRow(index % perLine, index / perLine) * pitch;
        const Vec2 corner{block.min.x + offset.x, block.max.y - offset.y - cell.y};
        item.cell = {corner, corner + cell};
        ++index;
    }
    return needed;
}

} // namespace vetora
