#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A random identifier that stays the same from run to run. It is the key to the player's account, so the file is
// private, and one that is there but unusable is reported, never replaced.
std::optional<std::string> ReadOrCreateDeviceId(const std::filesystem::path& path, std::string& error);
