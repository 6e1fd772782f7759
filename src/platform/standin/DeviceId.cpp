#include "platform/standin/DeviceId.h"

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "platform/Cipher.h"
#include "platform/LocalFiles.h"

std::optional<std::string> ReadOrCreateDeviceId(const std::filesystem::path& path, std::string& error) {
    constexpr int length = 32;
    std::error_code ignored;
    // Two runs that start at once on a new machine must not end up with an account each.
    if (!std::filesystem::exists(path, ignored) && !CreateFile(path, Cipher::RandomText(length) + "\n", error)) {
        return std::nullopt;
    }
    const std::string stored = ReadFile(path).value_or("");
    if (!Trim(stored).empty()) return std::string(Trim(stored));
    error = Format("{0} is empty or cannot be read; remove it to start a new account", path.string());
    return std::nullopt;
}
