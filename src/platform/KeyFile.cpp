/*
 * Loads two keys from a text file, and can first create that file with random ones. A file just
 * created goes through the same reading and checks as an old one. Failures return nothing and
 * leave the reason in the caller's error string.
 */
#include "platform/KeyFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "platform/Cipher.h"

namespace KeyFile {
namespace {

constexpr size_t KeyLength = 32;

std::string LineOf(const std::vector<std::string_view>& lines, size_t index) {
    // A line that isn't there reads as empty, which the checks in Read then refuse. A trailing
    // carriage return is dropped, so Windows line ends don't lengthen a key.
    std::string_view line = index < lines.size() ? lines[index] : "";
    if (line.ends_with('\r')) line.remove_suffix(1);
    return std::string(line);
}

// The file appears whole or not at all, and of two programs starting at once both get the first one's keys.
bool Create(const std::filesystem::path& path, std::string& error) {
    const std::string text = Cipher::RandomText(KeyLength) + '\n' + Cipher::RandomText(KeyLength) + '\n';
    // The draft lies beside the target because a hard link can't cross file systems; mkstemp
    // replaces the six X's.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());  // Mode 0600.
    // The text is written and flushed before link gives it the final name. Link never replaces a
    // file, and EEXIST counts as success because Read then takes the keys already there.
    const bool isMade = file >= 0 && write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0 &&
                        (link(draft.c_str(), path.c_str()) == 0 || errno == EEXIST);
    // The message is built before close and unlink, which could change errno.
    if (!isMade) error = Format("cannot create the key file {0}: {1}", path.string(), std::strerror(errno));
    if (file >= 0) {
        close(file);
        // Only the draft's name goes; a linked key file keeps the contents.
        unlink(draft.c_str());
    }
    return isMade;
}

}  // namespace

std::optional<Keys> Read(const std::filesystem::path& path, std::string& error) {
    const auto fail = [&](std::string_view pattern) {
        error = Format(pattern, path.string(), KeyLength);
        return std::nullopt;
    };
    std::error_code ignored;
    const auto text = std::filesystem::is_directory(path, ignored) ? std::nullopt : ReadFile(path);
    if (!text) return fail("cannot read the key file {0}");

    const auto lines = Split(*text, '\n');
    Keys keys{LineOf(lines, 0), LineOf(lines, 1)};
    if (keys.cipher.size() != KeyLength) return fail("the first line of the key file {0} must be {1} characters long");
    if (keys.store.empty()) return fail("the key file {0} has no store key on its second line");
    return keys;
}

std::optional<Keys> ReadOrCreate(const std::filesystem::path& path, std::string& error) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored) && !Create(path, error)) return std::nullopt;
    return Read(path, error);
}

}  // namespace KeyFile
