/*
 * Reads each table's text once, splits it into rows, and serves cells by column name to the tests.
 * Faults are reported as test failures and not thrown: a missing cell reads as empty text and a
 * bad number as 0, so the test goes on.
 */
#include "data/ShippedTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "platform/TableText.h"

namespace {

std::vector<ShippedRow> Load(const std::string& table) {
    const std::string text = ReadFile(ResourceFolder() / "GameTable" / (table + ".txt")).value_or("");
    EXPECT_TRUE(text.ends_with("\r\n")) << table << " is missing or does not end with CR LF";
    const auto header = Split(std::string_view(text).substr(0, text.find("\r\n")), '|');
    std::vector<ShippedRow> rows;
    for (const TableLine& line : SplitTable(text)) {
        // Positions count from 0. The cells are copied into strings, since the header's views
        // point into the local text.
        rows.push_back({table,
                        static_cast<int>(rows.size()),
                        {header.begin(), header.end()},
                        {line.cells.begin(), line.cells.end()}});
    }
    return rows;
}

}  // namespace

const std::string& ShippedRow::Text(std::string_view column) const {
    static const std::string missing;
    // A column that is not found gives columns.size(), and a short line can have fewer cells than
    // the header.
    const size_t at = std::ranges::find(columns, column) - columns.begin();
    if (at < columns.size() && at < cells.size()) return cells[at];
    ADD_FAILURE() << Where(column) << "no such cell";
    return missing;
}

int64_t ShippedRow::Int(std::string_view column) const {
    const auto number = Parse<int64_t>(Text(column));
    EXPECT_TRUE(number) << Where(column) << "not a whole number";
    return number.value_or(0);
}

std::string ShippedRow::Where(std::string_view column) const {
    return Format("{0} row {1}, column {2}: ", table, position, column);
}

const std::vector<ShippedRow>& Rows(const std::string& table) {
    static std::map<std::string, std::vector<ShippedRow>> loaded;
    // Map entries stay where they are, so rows returned earlier remain valid while other tables
    // load, as nested loops in the tests need.
    if (!loaded.contains(table)) loaded[table] = Load(table);
    return loaded[table];
}

std::vector<ShippedRow> RowsWith(const std::string& table, std::string_view column, int64_t number) {
    std::vector<ShippedRow> rows;
    for (const ShippedRow& row : Rows(table)) {
        if (row.Int(column) == number) rows.push_back(row);
    }
    return rows;
}
