/*
 * Writes files that appear whole or not at all, and finds or makes the folder that holds them.
 * ReplaceFile and CreateFile both fill a draft beside the target through WriteAll, flush it with
 * fsync and only then give it the target's name. They part at that last step: rename takes the
 * place of an old file, while link leaves it alone.
 */
#include "platform/LocalFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/base/Format.h"

namespace {

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        // One write may take only a part: if 4 of 10 bytes go out, the view shrinks to the other 6
        // and the loop goes on. An interrupted call is tried again with the same bytes.
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

// The XDG convention has a relative path ignored.
std::optional<std::filesystem::path> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view content, std::string& error) {
    std::string draft = path.string() + ".XXXXXX";
    // The draft lies in the target's own folder because rename and link cannot cross file systems.
    // mkostemp opens it for its owner alone, and the finished file keeps that mode.
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    const bool isReplaced =
        file >= 0 && WriteAll(file, content) && fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    if (!isReplaced) {
        const int reason = errno;
        error = Format("cannot write {0}: {1}", path.string(), std::strerror(reason));
    }
    if (file >= 0) {
        close(file);
        if (!isReplaced) unlink(draft.c_str());
    }
    return isReplaced;
}

bool CreateFile(const std::filesystem::path& path, std::string_view content, std::string& error) {
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    // A name that is taken makes link fail with EEXIST, which counts as success: the file that was
    // there stays, and this content is dropped.
    const bool isMade = file >= 0 && WriteAll(file, content) && fsync(file) == 0 &&
                        (link(draft.c_str(), path.c_str()) == 0 || errno == EEXIST);
    if (!isMade) {
        const int reason = errno;
        error = Format("cannot write {0}: {1}", path.string(), std::strerror(reason));
    }
    if (file >= 0) {
        close(file);
        // The draft's name goes even on success, since link only gave the same file a second name.
        unlink(draft.c_str());
    }
    return isMade;
}

std::optional<std::filesystem::path> DefaultDataDirectory(std::string& error) {
    constexpr std::string_view name = "four-lanterns";
    if (const auto dataHome = AbsolutePathIn("XDG_DATA_HOME")) return *dataHome / name;
    if (const auto home = AbsolutePathIn("HOME")) return *home / ".local/share" / name;
    error = "neither XDG_DATA_HOME nor HOME is set; name a directory with --data";
    return std::nullopt;
}

bool MakeDirectory(const std::filesystem::path& path, std::string& error) {
    std::error_code failure;
    // True only when the directory was made just now, so one that was there keeps its permissions.
    if (std::filesystem::create_directories(path, failure)) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, failure);
    }
    if (failure) {
        error = Format("cannot make the directory {0}: {1}", path.string(), failure.message());
        return false;
    }
    // A directory that is there but read-only would let the game start and then drop all that it keeps.
    if (access(path.c_str(), W_OK) != 0) {
        error = Format("cannot write in the directory {0}: {1}", path.string(), std::strerror(errno));
        return false;
    }
    return true;
}
