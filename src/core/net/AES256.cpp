/*
 * Builds the sealed text of a request in three steps: the player's credentials join the fields,
 * the list becomes JSON, and the cipher seals it. A reply needs Decrypt256 alone, as it holds no
 * JSON.
 */
#include "core/net/AES256.h"

#include "core/Game.h"
#include "core/net/PHPServerLayer.h"
#include "platform/Cipher.h"

namespace AES256 {
namespace {

void AppendUnit(std::string& json, char32_t unit) {
    json += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) json += "0123456789ABCDEF"[unit >> shift & 0xF];
}

void AppendString(std::string& json, std::string_view text) {
    // The two lists run in parallel: a tab, at index 3 of the first, takes the letter t at index 3
    // of the second.
    constexpr std::u32string_view special = U"\"\\\b\t\n\f\r";
    constexpr std::string_view escaped = "\"\\btnfr";

    json += '"';
    for (const char32_t character : DecodeUtf8(text)) {
        if (const size_t at = special.find(character); at != special.npos) {
            (json += '\\') += escaped[at];
        } else if (character >= ' ' && character <= '~') {
            json += static_cast<char>(character);
        } else if (character <= 0xFFFF) {
            AppendUnit(json, character);
        } else {
            // A surrogate pair: U+1F600 gives 0xD800 + 0x3D = D83D, then 0xDC00 + 0x200 = DE00.
            // The low half needs no subtraction, as 0x10000 has its low ten bits clear.
            AppendUnit(json, 0xD800 + ((character - 0x10000) >> 10));
            AppendUnit(json, 0xDC00 + (character & 0x3FF));
        }
    }
    json += '"';
}

}  // namespace

std::optional<std::string> GetEncryptString(Fields dictionary) {
    dictionary.emplace_back("UserIDLoginKey", Main::m_UserData->m_ID);
    dictionary.emplace_back("LoginKey", Main::m_UserData->iLoginKey);
    return AESEncrypt256(ToJson(dictionary), Main::m_PHPServerLayer->tempkey);
}

std::string ToJson(const Fields& fields) {
    std::string json = "{";
    for (const auto& [key, value] : fields) {
        // More than the opening brace means that a field precedes this one.
        if (json.size() > 1) json += ',';
        AppendString(json, key);
        json += ':';
        AppendString(json, value);
    }
    return json + '}';
}

std::optional<std::string> AESEncrypt256(std::string_view Input, std::string_view key) {
    return Cipher::Encrypt(Input, key);
}

std::optional<std::string> Decrypt256(std::string_view Input, std::string_view key) {
    return Cipher::Decrypt(Input, key);
}

}  // namespace AES256
