#pragma once

#include "engine/ui/Layout.h"

namespace vetora {

/// Puts its children into equal cells, row by row from the top left; with `rows`, column by column.
class Grid final : public Layout {
public:
    Vec2 Cell() const { return cell; }
    void SetCell(Vec2 size) { cell = size; }
    int Columns() const { return columns; }

private:
    void CheckContent() const override;
    Vec2 Divide(std::vector<Item>& items, const Box2& area) const override;

    Vec2 cell{100};
    /// With neither, a row takes as many cells as fit.
    int columns = 0;
    int rows = 0;

    VETORA_FIELDS(Layout, cell, columns, rows)
};

} // namespace vetora
