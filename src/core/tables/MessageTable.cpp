/*
 * Gathers numbered texts from table files, where the first text read for a number wins.
 */
#include "core/tables/MessageTable.h"

#include "core/tables/TableReader.h"

void MessageTable::Append(TableReader& reader, std::string_view fileName) {
    Table<ErrorListStruct> rows = reader.Read<ErrorListStruct>(
        fileName, [](Cells& cells, ErrorListStruct& row) { cells.Read(row.m_Index, row.m_Text); });
    for (ErrorListStruct& row : rows) m_Texts.try_emplace(row.m_Index, std::move(row.m_Text));
}

const LocalText* MessageTable::Find(int index) const {
    const auto found = m_Texts.find(index);
    // The pointer survives later Append calls, because an unordered_map does not move its
    // elements.
    return found == m_Texts.end() ? nullptr : &found->second;
}
