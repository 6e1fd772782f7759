/*
 * Cuts texts into views without copying and converts between UTF-8 and code points. Split,
 * SplitWords and Trim return views into the caller's text, which must outlive them. Decoding takes
 * one character at a time off the front and always consumes at least a byte, so it ends on any
 * input.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";
constexpr char32_t Replacement = 0xFFFD;

// Takes one character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0xE2 is 11100010, so 3. A single one marks a
    // continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in the text, so that it can begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses characters spelled longer than needed: C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach.
    return character < smallestOfLength[length] || character > 0x10FFFF || isSurrogate ? Replacement : character;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator is added even when empty, so the result has at least one
    // piece and front() and back() may be used on it.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // For the last word nothing is found, and substr then takes all that is left.
        words.push_back(text.substr(0, text.find_first_of(WhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    // In a blank text nothing is found, and npos + 1 wraps round to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr unsigned leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
        // U+20AC has two trailing bytes: 0xE0 | 0x2 gives E2, then the lower groups of six bits
        // give 82 and AC.
        bytes += static_cast<char>(leadMarks[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}
