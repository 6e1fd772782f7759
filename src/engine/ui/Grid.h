#pragma once

#include "engine/ui/Widget.h"

// Lays its active children out in cells, left to right and then downwards. Its origin is the middle of its top edge.
class Grid : public Widget {
public:
    // Places the children, and takes the size that they need.
    void Reposition();

    // For a caller that places the cells itself.
    Vec2 CellSize() const { return m_Cell; }
    int Columns() const { return m_Columns; }
    Vec3 CellPosition(int index) const;
    void SetCellCount(int count);

    void Configure(Attributes& attributes) override;
    void Awake() override { Reposition(); }

private:
    Vec2 m_Cell;
    int m_Columns = 1;
};
