#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"

// The result codes that every operation shares. Each interprets its other refusals itself.
namespace Result {
inline constexpr std::string_view Success = "1";
inline constexpr std::string_view Failure = "0";
}  // namespace Result

// One record of a reply: fields between backticks. It looks into the payload.
class Record {
public:
    // Stands for a field that Read passes over.
    static constexpr struct Skipped {
    } Skip{};

    explicit Record(std::string_view text) : m_Fields(Split(text, '`')) {}

    size_t Size() const { return m_Fields.size(); }

    // A text or a number. Nothing when the record is too short, or the field is no such number.
    template <class Value>
    std::optional<Value> Get(size_t field) const {
        if (field >= m_Fields.size()) return std::nullopt;
        if constexpr (std::is_arithmetic_v<Value>) {
            return Parse<Value>(m_Fields[field]);
        } else {
            return Value(m_Fields[field]);
        }
    }

    // Reads fields 0, 1, 2... into the values, and gives false at the first that cannot be read.
    template <class... Values>
    [[nodiscard]] bool Read(Values&... values) const {
        size_t field = 0;
        return (ReadField(field++, values) && ...);
    }

private:
    bool ReadField(size_t field, const Skipped&) const { return field < m_Fields.size(); }

    template <class Value>
    bool ReadField(size_t field, Value& value) const {
        const std::optional<Value> read = Get<Value>(field);
        if (read) value = *read;
        return read.has_value();
    }

    std::vector<std::string_view> m_Fields;
};

// Every record is ended by "&"; what follows the last one is no record.
std::vector<Record> ReadRecords(std::string_view payload);
// For the replies whose every record has an effect of its own. A record that repeats an earlier one word for word is
// the same record again, and is left out so that nothing is granted, charged or told twice.
std::vector<Record> DistinctRecords(std::string_view payload);

// True for a success. The plain failure shows an empty message box, and any other refusal shows nothing.
bool Succeeded(std::string_view result);

// What a player types must not hold the marks that end a reply's records and fields...
bool BreaksReplies(std::string_view text);
// ...nor, where it is saved with the player's record, those that separate that record's lists.
bool BreaksSaves(std::string_view text);
