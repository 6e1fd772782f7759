#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/LocalText.h"
#include "core/tables/Table.h"
#include "engine/base/Resources.h"

struct TableLine;

// The lines of a talk cell: quotes are dropped, and so are lines of fewer than two characters.
TalkLines StringParser(std::string_view source);

// The cells of one data line, read from left to right. Each field's type says how its cells are read.
class Cells {
public:
    explicit Cells(const TableLine& line) : m_Line(line) {}

    void Read(auto&... fields) { (ReadField(fields), ...); }

    // Refuses the cell that was read last. `expected` completes "expected ...".
    void Require(bool isMet, std::string_view expected);

    // The first thing that was wrong with the line.
    const std::optional<std::string>& Problem() const { return m_Problem; }

private:
    std::string_view Next();
    template <class Number>
    void ReadNumber(Number& field, std::string_view expected);

    void ReadField(int& field);
    void ReadField(int64_t& field);
    void ReadField(float& field);
    void ReadField(double& field);
    void ReadField(std::string& field);
    void ReadField(std::vector<int>& field);
    void ReadField(TalkLines& field);

    template <class Value, size_t Count>
    void ReadField(std::array<Value, Count>& fields) {
        for (Value& field : fields) ReadField(field);
    }

    template <class Value>
    void ReadField(Localized<Value>& field) {
        ReadField(field.values);
    }

    const TableLine& m_Line;
    size_t m_Taken = 0;
    std::optional<std::string> m_Problem;
};

// Reads tables by their resource name, such as "GameTable/ITM". It remembers the first error and reads no further.
class TableReader {
public:
    explicit TableReader(std::filesystem::path resources = ResourceFolder()) : m_Resources(std::move(resources)) {}

    // `fill(cells, row)` reads one data line into a new row.
    template <class Row>
    Table<Row> Read(std::string_view fileName, void (*fill)(Cells&, Row&)) {
        Table<Row> table;
        ReadLines(
            fileName, [&](Cells& cells) { fill(cells, table.AppendRow()); }, [&] { table.AppendEmpty(); });
        return table;
    }

    // For a rule that concerns a table as a whole.
    void Fail(std::string_view fileName, std::string_view problem);

    // One line that names the table, the line, the column and the value.
    const std::optional<std::string>& Error() const { return m_Error; }

private:
    void ReadLines(std::string_view fileName, const std::function<void(Cells&)>& read,
                   const std::function<void()>& skip);

    std::filesystem::path m_Resources;
    std::optional<std::string> m_Error;
};
