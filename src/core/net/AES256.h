#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/net/Request.h"

// The envelope of every request and reply.
namespace AES256 {

// Adds the player's id and login key, writes the fields as JSON and seals that with the link's key.
std::optional<std::string> GetEncryptString(Fields dictionary);

// A compact object of strings in plain ASCII: anything else is escaped by its UTF-16 units.
std::string ToJson(const Fields& fields);

std::optional<std::string> AESEncrypt256(std::string_view Input, std::string_view key);
std::optional<std::string> Decrypt256(std::string_view Input, std::string_view key);

}  // namespace AES256
