#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The keys of one request. A reader throws a Refusal when its key is missing or its value is out of bounds.
class Request {
public:
    // Nothing unless the text is a JSON object whose members are all strings.
    static std::optional<Request> FromJson(std::string_view json);

    // Empty when the key is missing; it never refuses.
    std::string_view Optional(std::string_view key) const;

    const std::string& Text(std::string_view key) const;

    // What a player typed: not empty, and at most so many characters.
    const std::string& Message(std::string_view key, size_t longest) const;

    // The name of a player or a clan, without the blanks around it.
    std::string Name(std::string_view key) const;

    int64_t Integer(std::string_view key, int64_t lowest = std::numeric_limits<int32_t>::min(),
                    int64_t highest = std::numeric_limits<int32_t>::max()) const;
    float Real(std::string_view key, float lowest = std::numeric_limits<float>::lowest(),
               float highest = std::numeric_limits<float>::max()) const;

    // 0 is the normal league and 1 the easy one.
    int64_t League() const { return Integer("League", 0, 1); }

private:
    std::map<std::string, std::string, std::less<>> m_Values;
};

// The first so many characters of a text.
std::string Shortened(std::string_view text, size_t longest);

// What is left of a text when it must serve as a name: short, on one line, and free of every list's separators.
std::string AsName(std::string_view text);

}  // namespace server
