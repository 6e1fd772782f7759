#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::array<std::string_view, 6> Languages = {"ko", "en", "ja", "zh-Hans", "zh-Hant", "es"};

// A line of one of the tables that ship with the game. Its cells go by the names in the table's header.
struct ShippedRow {
    std::string table;
    int position = 0;
    std::vector<std::string> columns;
    std::vector<std::string> cells;

    const std::string& Text(std::string_view column) const;
    int64_t Int(std::string_view column) const;

    // "SST row 3, column Boss", to start a failure's message with.
    std::string Where(std::string_view column) const;
};

const std::vector<ShippedRow>& Rows(const std::string& table);

// The rows whose cell in `column` is that number.
std::vector<ShippedRow> RowsWith(const std::string& table, std::string_view column, int64_t number);
