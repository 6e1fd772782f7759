/*
 * Encrypts and decrypts text with AES-CBC and Base64, and offers digests, a comparison of secrets
 * and random text, all on OpenSSL. Encrypt runs the cipher and then encodes; Decrypt decodes and
 * then runs the same routine the other way. Input that can't be handled there comes back as an
 * empty optional, while a failing random generator ends the program.
 */
#include "platform/Cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/base/Log.h"

namespace Cipher {
namespace {

constexpr size_t BlockSize = 16;
// OpenSSL counts in int, and Base64 and padding both make a text longer.
constexpr size_t LongestInput = std::numeric_limits<int>::max() / 2;

// The values are the ones EVP_CipherInit_ex expects: 0 decrypts and 1 encrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };
using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* In(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Out(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The key's length alone picks the AES variant. Null marks a length that AES doesn't have, and
// RunAes turns it into an empty result.
const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key) {
    const EVP_CIPHER* cipher = CipherFor(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!cipher || !context || input.size() > LongestInput) return std::nullopt;

    const std::array<unsigned char, BlockSize> iv{};
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    // Update reports in body how much it wrote, and Final puts the last block right behind that.
    // When decrypting, Final also checks the padding and fails if it is malformed.
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), iv.data(), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    // The buffer was sized for the worst case, so it is cut to the bytes really written.
    output.resize(body + tail);
    return output;
}

std::string ToHex(const Digest& digest) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string hex;
    // Unsigned bytes keep both indices within 0 to 15: 175 gives 10 and 15, written as af.
    for (const unsigned char byte : digest) hex += {Digits[byte / 16], Digits[byte % 16]};
    return hex;
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view plain, std::string_view key) {
    const auto bytes = RunAes(Direction::Encrypt, plain, key);
    if (!bytes) return std::nullopt;
    return ToBase64(*bytes);
}

std::optional<std::string> Decrypt(std::string_view sealed, std::string_view key) {
    const auto bytes = FromBase64(sealed);
    if (!bytes) return std::nullopt;
    return RunAes(Direction::Decrypt, *bytes, key);
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // The zero that EVP_EncodeBlock adds lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    std::erase_if(packed, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    if (packed.size() % 4 != 0 || packed.size() > LongestInput) return std::nullopt;

    // OpenSSL reads "=" as zero bits wherever it stands, so the padding is checked and taken off here.
    const size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
    // An "=" before the padding is refused. Without any "=", find returns npos, which is never
    // below the size.
    if (packed.find('=') < packed.size() - padding) return std::nullopt;
    std::string bytes(packed.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(Out(bytes), In(packed), static_cast<int>(packed.size()));
    // A character outside the alphabet makes the decoder return -1. Padding still counts in its
    // length, so "QQ==" decodes to 3 bytes and the resize below leaves 1.
    if (length != static_cast<int>(bytes.size())) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Sha256(std::string_view bytes) {
    Digest digest{};
    SHA256(In(bytes), bytes.size(), digest.data());
    return ToHex(digest);
}

std::string HmacSha256(std::string_view bytes, std::string_view key) {
    Digest digest{};
    // An empty view may hold a null pointer, so an empty key is passed as a real string of length
    // zero.
    HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()), In(bytes), bytes.size(),
         digest.data(), nullptr);
    return ToHex(digest);
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    // The sizes must be compared first, because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) {
        // Going on would hand out keys that anyone can guess.
        Log::Error("The system has no random numbers to give.");
        std::abort();
    }
    return bytes;
}

std::string RandomText(size_t length) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    while (text.size() < length) {
        // Each round draws only as many bytes as letters are missing, so the text can't grow too
        // long. As 256 is a multiple of 64, no index is favoured: byte 200 gives 8, the letter I,
        // while 63 has no letter and is dropped.
        for (const unsigned char byte : RandomBytes(length - text.size())) {
            // Draws beyond the alphabet are thrown away, which keeps every letter equally likely.
            if (const size_t index = byte % 64; index < Alphabet.size()) text += Alphabet[index];
        }
    }
    return text;
}

}  // namespace Cipher
