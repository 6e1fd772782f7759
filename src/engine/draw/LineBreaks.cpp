/*
 * Decides from two neighbouring characters alone whether a line may end between them. The bans are
 * tested before the permissions and so win over them.
 */
#include "engine/draw/LineBreaks.h"

#include <string_view>

namespace {

constexpr std::u32string_view NeverFirst =
    U"!%),.:;?]}~’”…‥、。〉》」』】〕〜・ー々ゝゞヽヾ！％），．：；？］｝～"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NeverLast = U"([{‘“〈《「『【〔（［｛";

// The Hangul letters lie inside the first range and are taken out again; Hangul syllables lie
// above it.
bool IsWrittenWithoutBlanks(char32_t character) {
    const auto within = [&](char32_t first, char32_t last) { return character >= first && character <= last; };
    const bool isHangulLetter = within(0x3130, 0x318F);
    return (within(0x2E80, 0x9FFF) && !isHangulLetter) || within(0xF900, 0xFAFF) || within(0xFF00, 0xFF9F) ||
           within(0x20000, 0x3FFFF);
}

bool IsLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

bool IsDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= U'０' && character <= U'９');
}

}  // namespace

bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // A blank stays with the line before it: "a b" may break after the blank, not ahead of it.
    if (IsBlank(after) || NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) {
        return false;
    }
    // A number keeps the counter or unit that follows it: 1枚, 5个, 30秒.
    if (IsDigit(before) && IsWrittenWithoutBlanks(after)) return false;
    // The letter after the hyphen matters: "well-known" may break, "-5" may not.
    return IsBlank(before) || (before == U'-' && IsLetter(after)) || IsWrittenWithoutBlanks(before) ||
           IsWrittenWithoutBlanks(after);
}
