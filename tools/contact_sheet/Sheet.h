#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/Display.h"

// Labelled cells in rows, drawn as the game would draw them.
struct Sheet {
    struct Cell {
        std::string label;
        std::function<void(Canvas&, const Rect& room)> draw;
    };

    Image Draw(Display& display) const;

    std::vector<Cell> cells;
    Vec2 cellSize;
    size_t columns = 1;
    Color background;
};
