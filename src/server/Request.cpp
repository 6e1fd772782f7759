#include "server/Request.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "server/Reply.h"

namespace server {
namespace {

constexpr size_t LongestName = 24;

template <class Number>
Number Within(std::string_view text, Number lowest, Number highest) {
    const Number number = Required(Parse<Number>(text));
    Require(number >= lowest && number <= highest);
    return number;
}

// Marks that take no room and draw nothing: zero-width blanks and joiners, direction marks and the soft hyphen.
bool IsInvisibleMark(char32_t c) {
    return c == U'\u00AD' || (c >= U'\u200B' && c <= U'\u200F') || (c >= U'\u202A' && c <= U'\u202E') ||
           (c >= U'\u2060' && c <= U'\u206F') || c == U'\uFEFF';
}

// Blanks of every width, among them the ideographic space that CJK input methods type and the Hangul fillers that
// Korean ones offer, which show as a blank too.
bool IsBlankLike(char32_t c) {
    return c <= U' ' || c == U'\u00A0' || c == U'\u1680' || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u202F' ||
           c == U'\u205F' || c == U'\u3000' || c == U'\u115F' || c == U'\u1160' || c == U'\u3164' || c == U'\uFFA0' ||
           IsInvisibleMark(c);
}

// Without the blanks at either end, so that no name passes for another or for none.
std::string TrimBlanks(std::string_view text) {
    std::u32string codes = DecodeUtf8(text);
    const auto first = std::ranges::find_if_not(codes, IsBlankLike);
    const auto last = std::find_if_not(codes.rbegin(), codes.rend(), IsBlankLike).base();
    return first < last ? EncodeUtf8(std::u32string_view(first, last)) : std::string();
}

}  // namespace

std::optional<Request> Request::FromJson(std::string_view json) {
    // Stopping at the first nested value keeps a body of nothing but brackets from filling the memory.
    const auto flatOnly = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > 1) throw std::invalid_argument("nested value");
        return true;
    };
    try {
        Request request;
        nlohmann::json object = nlohmann::json::parse(json, flatOnly);
        for (auto& [key, value] : object.get_ref<nlohmann::json::object_t&>()) {
            request.m_Values[key] = std::move(value.get_ref<std::string&>());
        }
        return request;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string_view Request::Optional(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? std::string_view() : found->second;
}

const std::string& Request::Text(std::string_view key) const {
    const auto found = m_Values.find(key);
    Require(found != m_Values.end());
    return found->second;
}

const std::string& Request::Message(std::string_view key, size_t longest) const {
    const std::string& text = Text(key);
    Require(!text.empty() && Shortened(text, longest) == text);
    return text;
}

std::string Request::Name(std::string_view key) const {
    const std::string name = TrimBlanks(Text(key));
    Require(!name.empty() && AsName(name) == name);
    return name;
}

int64_t Request::Integer(std::string_view key, int64_t lowest, int64_t highest) const {
    return Within(Text(key), lowest, highest);
}

float Request::Real(std::string_view key, float lowest, float highest) const {
    return Within(Text(key), lowest, highest);
}

std::string Shortened(std::string_view text, size_t longest) {
    constexpr size_t MostBytesPerCharacter = 4;
    return EncodeUtf8(DecodeUtf8(text.substr(0, longest * MostBytesPerCharacter)).substr(0, longest));
}

std::string AsName(std::string_view text) {
    std::string name = Shortened(text, LongestName);
    std::erase_if(
        name, [](unsigned char c) { return c < ' ' || c == RecordEnd || c == FieldSeparator || c == ',' || c == '|'; });
    std::u32string codes = DecodeUtf8(name);
    std::erase_if(codes, IsInvisibleMark);
    return TrimBlanks(EncodeUtf8(codes));
}

}  // namespace server
