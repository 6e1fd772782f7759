/*
 * Places active children by counting them, so a hidden one leaves no gap, and sizes itself from
 * that count.
 */
#include "engine/ui/Grid.h"

#include "engine/layout/Attributes.h"

void Grid::Reposition() {
    int count = 0;
    for (const auto& child : GetNode().Children()) {
        if (child->IsActive()) child->SetPosition(CellPosition(count++));
    }
    SetCellCount(count);
}

Vec3 Grid::CellPosition(int index) const {
    const int row = index / m_Columns;
    // With 3 columns of 100 by 80, index 4 is the middle of row 1, at (0, -120).
    return {(index % m_Columns - (m_Columns - 1) / 2.f) * m_Cell.x, -(row + 0.5f) * m_Cell.y};
}

void Grid::SetCellCount(int count) {
    // Rounds up: 7 cells in 3 columns need 3 rows, and no cells need none.
    const int rows = (count + m_Columns - 1) / m_Columns;
    SetSize({m_Columns * m_Cell.x, rows * m_Cell.y});
}

void Grid::Configure(Attributes& attributes) {
    SetPivot({0.5f, 1});
    attributes.Read("cellW", m_Cell.x);
    attributes.Read("cellH", m_Cell.y);
    attributes.Read("columns", m_Columns);
    if (m_Columns < 1 || m_Cell.y <= 0) attributes.Fail("a grid needs a column and a cell height");
    // The methods above divide by m_Columns, so it must not stay at 0.
    m_Columns = std::max(m_Columns, 1);
}
