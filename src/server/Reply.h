#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "server/Database.h"

namespace server {

// The result codes that every operation shares. The others stand beside the operation that gives them.
namespace Result {
inline constexpr int Refused = 0;
inline constexpr int Success = 1;
inline constexpr int NothingToDo = 2;  // The client shows nothing for it.
}  // namespace Result

inline constexpr char RecordEnd = '&';
inline constexpr char FieldSeparator = '`';

// The fields with separators between them. A separator inside a field is replaced by a look-alike, so that no text
// can break a record or forge one.
std::string JoinFields(std::initializer_list<FormatArgument> fields);

struct Reply {
    int result = Result::Success;
    std::string payload;

    // Each of these appends one record, or one for each row.
    Reply& Add(std::initializer_list<FormatArgument> fields);
    Reply& AddRow(const Row& row);
    Reply& AddRows(const std::vector<Row>& rows);
};

// Thrown to end an operation with this result and undo all it has changed.
struct Refusal {
    int result = Result::Refused;
};

inline void Require(bool condition, int otherwise = Result::Refused) {
    if (!condition) throw Refusal{otherwise};
}

template <class Value>
Value Required(std::optional<Value> value, int otherwise = Result::Refused) {
    Require(value.has_value(), otherwise);
    return std::move(*value);
}

}  // namespace server
