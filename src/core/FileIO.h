#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

// The one-line local files: the options and a few one-time flags.
class FileIO : public Behaviour {
public:
    // The first line; nothing when the file is missing or empty.
    std::optional<std::string> readStringFromFile(std::string_view filename) const;
    // A failure is logged, and leaves the old file whole.
    void writeStringToFile(std::string_view line, std::string_view filename) const;
    std::filesystem::path pathForDocumentsFile(std::string_view filename) const;
};
