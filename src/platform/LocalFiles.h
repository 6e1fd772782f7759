#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// On failure, `error` is one line that says what is wrong.

// Makes or replaces a file that its owner alone can read. Whatever happens, the file holds either all of the old
// content or all of the new.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view content, std::string& error);

// Makes a file that its owner alone can read, unless there is one already, which is kept. The file appears whole, and
// of two programs making it at once, both find the first one's.
[[nodiscard]] bool CreateFile(const std::filesystem::path& path, std::string_view content, std::string& error);

// $XDG_DATA_HOME/four-lanterns, or the same under ~/.local/share.
std::optional<std::filesystem::path> DefaultDataDirectory(std::string& error);

// Makes the directory, for its owner alone, unless it is there. Either way it must be one that can be written in.
[[nodiscard]] bool MakeDirectory(const std::filesystem::path& path, std::string& error);
