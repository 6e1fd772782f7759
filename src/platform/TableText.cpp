/*
 * Cuts a table's text into numbered rows of cells without copying, dropping each finished line
 * from the front of the view; empty lines count too.
 */
#include "platform/TableText.h"

#include "engine/base/Strings.h"

std::vector<TableLine> SplitTable(std::string_view text) {
    constexpr std::string_view lineEnd = "\r\n";
    std::vector<TableLine> lines;
    size_t end = 0;
    for (int number = 1; (end = text.find(lineEnd)) != std::string_view::npos; ++number) {
        if (number > 1) lines.push_back({number, Split(text.substr(0, end), '|')});
        text.remove_prefix(end + lineEnd.size());
    }
    return lines;
}
