#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

// The record's texts are values separated by ",". The reader and the writer have the same operations, so that one
// function template can state a text's layout for both. An array stands for its values.

// For the texts in which every value is followed by ",".
std::string_view WithoutFinalComma(std::string_view text);

class StateReader {
public:
    explicit StateReader(std::string_view text, char separator = ',') : m_Pieces(Split(text, separator)) {}

    // These must be there. A function among them is handed its piece, and says whether it could use it.
    void Values(auto&&... values) { (Read(values), ...); }

    // Older texts end before these. They are read only if all of them are there; otherwise reading stops for good.
    void Optional(auto&... values) {
        if (m_Next + (CountOf(values) + ...) > m_Pieces.size()) m_Next = m_Pieces.size();
        if (!IsAtEnd()) Values(values...);
    }

    bool IsAtEnd() const { return m_Next == m_Pieces.size(); }
    // False from the first value that is missing or does not parse. That value and the later ones stay unread.
    bool IsGood() const { return m_IsGood; }
    // The number of the next value, from 0; after a failure, of the value at fault.
    size_t Position() const { return m_Next; }

private:
    static size_t CountOf(const auto&) { return 1; }
    template <class Value, size_t Count>
    static size_t CountOf(const std::array<Value, Count>&) {
        return Count;
    }

    template <class Value, size_t Count>
    void Read(std::array<Value, Count>& values) {
        for (Value& value : values) Read(value);
    }

    template <class Value>
    void Read(Value& value) {
        m_IsGood = m_IsGood && !IsAtEnd() && Convert(m_Pieces[m_Next], value);
        if (m_IsGood) ++m_Next;
    }

    template <class Value>
    static bool Convert(std::string_view piece, Value& value) {
        if constexpr (std::is_arithmetic_v<Value>) {
            const std::optional<Value> number = Parse<Value>(piece);
            value = number.value_or(value);
            return number.has_value();
        } else if constexpr (std::invocable<Value, std::string_view>) {
            return value(piece);
        } else {
            value = piece;
            return true;
        }
    }

    std::vector<std::string_view> m_Pieces;
    size_t m_Next = 0;
    bool m_IsGood = true;
};

// Whatever it is given, what it writes can be read again: separators are left out of names, and a number that is not
// finite is written as the nearest one that is.
class StateWriter {
public:
    void Values(const auto&... values) { (Write(values), ...); }
    void Optional(const auto&... values) { Values(values...); }

    const std::string& Text() const { return m_Text; }

private:
    template <class Value, size_t Count>
    void Write(const std::array<Value, Count>& values) {
        for (const Value& value : values) Write(value);
    }

    void Write(std::integral auto number) { Append(ToText(number)); }
    void Write(float number);
    void Write(double number);
    void Write(std::string name);
    void Append(std::string_view piece);

    std::string m_Text;
    bool m_IsFirst = true;
};

std::string StateText(const auto&... values) {
    StateWriter writer;
    writer.Values(values...);
    return writer.Text();
}
