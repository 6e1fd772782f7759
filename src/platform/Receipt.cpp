/*
 * Turns a receipt into signed JSON text and back. The signature is an HMAC over the exact text, so
 * both ways need the same store key.
 */
#include "platform/Receipt.h"

#include <nlohmann/json.hpp>

#include "platform/Cipher.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, orderId, productId, purchaseTime, purchaseToken, developerPayload)

SignedReceipt SignReceipt(const Receipt& receipt, std::string_view storeKey) {
    // Compact output stays on one line with tabs escaped, which the store's file of receipts
    // relies on. Bytes that are not UTF-8 are replaced, where the default would throw.
    const std::string text = nlohmann::json(receipt).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    return {text, Cipher::HmacSha256(text, storeKey)};
}

std::optional<Receipt> CheckReceipt(const SignedReceipt& signedReceipt, std::string_view storeKey) {
    if (!Cipher::SecretsMatch(signedReceipt.signature, Cipher::HmacSha256(signedReceipt.originalJson, storeKey))) {
        return std::nullopt;
    }
    try {
        // An absent member throws, and ends below as no receipt.
        auto receipt = nlohmann::json::parse(signedReceipt.originalJson).get<Receipt>();
        if (receipt.orderId.empty() || receipt.productId.empty()) return std::nullopt;
        return receipt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
