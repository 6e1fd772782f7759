/*
 * Reads a colour from hexadecimal text, giving nothing when the length or a digit is wrong.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "12G456" fails by not reaching
    // the end.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits get full alpha: FF8000 becomes FF8000FF.
    if (text.size() == 6) bits = bits << 8 | 0xFF;
    return FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}
