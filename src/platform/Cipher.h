#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Cipher {

// AES-CBC with PKCS7 padding and an IV of zeros, written as Base64: the envelope of every request and reply.
// Nothing when the key is not 16, 24 or 32 bytes long.
std::optional<std::string> Encrypt(std::string_view plain, std::string_view key);

// Nothing when the text is not Base64, not whole blocks, or wrongly padded.
std::optional<std::string> Decrypt(std::string_view sealed, std::string_view key);

// The standard alphabet with "=" padding and no line breaks. The reader ignores white space.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// Both digests are written in lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view bytes, std::string_view key);

// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

// These come from the system's generator and never from the game's seeded one. The text is letters and digits.
std::string RandomBytes(size_t count);
std::string RandomText(size_t length);

}  // namespace Cipher
