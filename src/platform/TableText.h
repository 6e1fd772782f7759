#pragma once

#include <string_view>
#include <vector>

// One data line of a table. The cells look into the table's text.
struct TableLine {
    int number = 0;  // In the file, from 1; the header is line 1.
    std::vector<std::string_view> cells;

    // Such a line keeps its position in the table and leaves it empty.
    bool IsSkipped() const { return cells.size() < 2 || cells[0].empty() || cells[1].empty(); }
};

// Lines end with CR LF and cells are separated by "|". Neither the header nor what follows the last line end is data.
std::vector<TableLine> SplitTable(std::string_view text);
