/*
 * Builds the text of a reply record by record. Each public function goes through Join, directly or
 * by way of another, so the replacement of separators inside fields happens in one place.
 */
#include "server/Reply.h"

namespace server {
namespace {

template <class Fields>
std::string Join(const Fields& fields) {
    std::string record;
    for (const auto& field : fields) {
        for (const char c : ToText(field)) {
            switch (c) {
                case RecordEnd: record += "＆"; break;
                case FieldSeparator: record += '\''; break;
                default: record += c;
            }
        }
        record += FieldSeparator;
    }
    // Drops the separator after the last field; without fields there is none to drop.
    if (!record.empty()) record.pop_back();
    return record;
}

}  // namespace

std::string JoinFields(std::initializer_list<FormatArgument> fields) {
    return Join(fields);
}

Reply& Reply::Add(std::initializer_list<FormatArgument> fields) {
    payload += Join(fields) + RecordEnd;
    return *this;
}

Reply& Reply::AddRow(const Row& row) {
    payload += Join(row.cells) + RecordEnd;
    return *this;
}

Reply& Reply::AddRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) AddRow(row);
    return *this;
}

}  // namespace server
