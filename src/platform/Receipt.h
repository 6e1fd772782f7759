#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the store vouches for. The order id is unique among all purchases of all players.
struct Receipt {
    std::string orderId;
    std::string productId;
    int64_t purchaseTime = 0;  // Milliseconds since 1970-01-01 00:00 UTC.
    std::string purchaseToken;
    std::string developerPayload;

    bool operator==(const Receipt&) const = default;
};

// The receipt as a JSON object with the members above, and the store's signature over exactly that text.
struct SignedReceipt {
    std::string originalJson;
    std::string signature;
};

SignedReceipt SignReceipt(const Receipt& receipt, std::string_view storeKey);

// Nothing unless this store signed the text and it names an order and a product.
std::optional<Receipt> CheckReceipt(const SignedReceipt& signedReceipt, std::string_view storeKey);
