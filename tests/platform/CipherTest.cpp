/*
 * Checks the encryption, base64 and digest functions against fixed values, and then the store
 * receipts that are signed with them. Known outputs pin the exact format, round trips cover the
 * sizes, and the refusal cases expect an empty result for input that cannot be read.
 */
#include "platform/Cipher.h"

#include <gtest/gtest.h>

#include "platform/Receipt.h"

namespace {

constexpr std::string_view Key = "0123456789abcdef0123456789abcdef";
constexpr std::string_view Plain = R"({"select":"login"} 등불)";
// Made with "openssl enc -aes-256-cbc".
const std::string Sealed = "Q9O+tETWD54F3VFqzyGCCIOv2FjuQoYdhe42U8E9hNU=";

TEST(Cipher, SpeaksTheWireFormat) {
    EXPECT_EQ(Cipher::Encrypt(Plain, Key), Sealed);
    // Spaces and line breaks inside or around the base64 text must be skipped, since the same text
    // is cut after nine characters here.
    EXPECT_EQ(Cipher::Decrypt(" " + Sealed.substr(0, 9) + "\r\n" + Sealed.substr(9) + "\n", Key), Plain);
}

TEST(Cipher, EveryLengthAndKeySizeComesBack) {
    for (const size_t keySize : {16, 24, 32}) {
        // The lengths take in the empty text and the whole blocks of 16, 32 and 48 bytes, where
        // the padding adds a full block of its own.
        for (size_t length = 0; length < 50; ++length) {
            const std::string plain = Cipher::RandomBytes(length);
            const std::string_view key = Key.substr(0, keySize);
            EXPECT_EQ(Cipher::Decrypt(Cipher::Encrypt(plain, key).value(), key), plain);
        }
    }
}

TEST(Cipher, RefusesWhatItCannotRead) {
    EXPECT_FALSE(Cipher::Encrypt(Plain, "short"));
    EXPECT_FALSE(Cipher::Decrypt(Sealed, "fedcba9876543210fedcba9876543210"));
    // Dropping four characters takes away three of the 32 bytes, so 29 are left, which is no
    // multiple of the 16-byte block. One more letter makes 45 characters, which is no whole number
    // of base64 groups.
    for (const std::string& sealed : {std::string(), std::string("<html>"), Sealed.substr(4), Sealed + "A"}) {
        EXPECT_FALSE(Cipher::Decrypt(sealed, Key)) << sealed;
    }
    for (const char* text : {"====", "A===", "AA=A", "AA==AAAA", "AA*A", "AAAA----"}) {
        EXPECT_FALSE(Cipher::FromBase64(text)) << text;
    }
}

TEST(Cipher, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(Cipher::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The message comes first and the key second.
    EXPECT_EQ(Cipher::HmacSha256("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Receipt, OnlyTheStoresOwnUnchangedRecordPasses) {
    const Receipt receipt{"order-1", "jpcd_1000", 1700000000123, "token", "a \"payload\""};
    const SignedReceipt genuine = SignReceipt(receipt, "store key");
    EXPECT_EQ(CheckReceipt(genuine, "store key"), receipt);
    EXPECT_FALSE(CheckReceipt(genuine, "another store"));

    SignedReceipt forged = genuine;
    forged.originalJson.replace(forged.originalJson.find("jpcd_1000"), 9, "jpcd_5000");
    EXPECT_FALSE(CheckReceipt(forged, "store key"));
    EXPECT_FALSE(CheckReceipt({genuine.originalJson, ""}, "store key"));
    // The signature is right in this case and the next, so the content alone must be refused: a
    // list instead of an object, and a receipt without an order number.
    EXPECT_FALSE(CheckReceipt({"[]", Cipher::HmacSha256("[]", "store key")}, "store key"));
    EXPECT_FALSE(CheckReceipt(SignReceipt({"", "jpcd_1000"}, "store key"), "store key"));
}

}  // namespace
