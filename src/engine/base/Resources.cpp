/*
 * Finds the resource folder once, on first use, and reads whole files into memory.
 */
#include "engine/base/Resources.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

const fs::path& ResourceFolder() {
    static const fs::path found = [] {
        std::error_code ignored;
        // Climbs from the program's path up to the root. If the link cannot be read the path is
        // empty, and the relative folder below is used.
        for (fs::path folder = fs::read_symlink("/proc/self/exe", ignored); folder.has_relative_path();) {
            folder = folder.parent_path();
            if (fs::is_directory(folder / "resources", ignored)) return folder / "resources";
        }
        return fs::path("resources");
    }();
    return found;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream, so it is ruled out separately. An empty file
    // still gives an empty text.
    if (!file || fs::is_directory(path, ignored)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}
