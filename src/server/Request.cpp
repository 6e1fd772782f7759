#include "server/Request.h"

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

// Blanks at either end, the ideographic space that CJK input methods type among them.
std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view IdeographicSpace = "\u3000";
    while (true) {
        text = Trim(text);
        if (text.starts_with(IdeographicSpace)) {
            text.remove_prefix(IdeographicSpace.size());
        } else if (text.ends_with(IdeographicSpace)) {
            text.remove_suffix(IdeographicSpace.size());
        } else {
            return text;
        }
    }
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
    const std::string name(TrimBlanks(Text(key)));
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
    return std::string(TrimBlanks(name));
}

}  // namespace server
