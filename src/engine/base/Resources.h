#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The `resources` folder, found beside the program or above it, whatever the working directory is.
const std::filesystem::path& ResourceFolder();

// The whole content of a file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
