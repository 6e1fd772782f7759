#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The secrets that a client and its server share.
struct Keys {
    std::string cipher;  // Seals every request and reply.
    std::string store;   // Signs the store's receipts.

    bool operator==(const Keys&) const = default;
};

// A key file holds the 32-character cipher key on its first line and the store's key on its second.
// On failure `error` is one line that says what is wrong, and never shows a key.
namespace KeyFile {

std::optional<Keys> Read(const std::filesystem::path& path, std::string& error);

// A missing file is made with fresh keys, readable by its owner alone. An existing one is never changed.
std::optional<Keys> ReadOrCreate(const std::filesystem::path& path, std::string& error);

}  // namespace KeyFile
