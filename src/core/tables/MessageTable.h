#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/tables/LocalText.h"

class TableReader;

struct ErrorListStruct {
    int m_Index = 0;
    LocalText m_Text;
};

// Texts by number, in every language.
class MessageTable {
public:
    // A number that is there already keeps its text.
    void Append(TableReader& reader, std::string_view fileName);

    // Null when there is no such number.
    const LocalText* Find(int index) const;

private:
    std::unordered_map<int, LocalText> m_Texts;
};
