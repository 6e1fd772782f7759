/*
 * Reads and replaces small text files of one line each in the platform's data directory, so
 * Main::m_Platform must be set before any call.
 */
#include "core/FileIO.h"

#include "core/Main.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "platform/LocalFiles.h"
#include "platform/Platform.h"

std::optional<std::string> FileIO::readStringFromFile(std::string_view filename) const {
    const std::filesystem::path path = pathForDocumentsFile(filename);
    const std::optional<std::string> text = ReadFile(path);
    std::error_code ignored;
    // A file that does not exist yet is an ordinary case and is not logged.
    if (!text && std::filesystem::exists(path, ignored)) Log::Warning("cannot read {0}", path.string());
    if (!text || text->empty()) return std::nullopt;
    // Drops the line end that writeStringToFile adds.
    return text->substr(0, text->find_first_of("\r\n"));
}

void FileIO::writeStringToFile(std::string_view line, std::string_view filename) const {
    std::string error;
    if (!ReplaceFile(pathForDocumentsFile(filename), std::string(line) + '\n', error)) Log::Warning("{0}", error);
}

std::filesystem::path FileIO::pathForDocumentsFile(std::string_view filename) const {
    return Main::m_Platform->dataDirectory / filename;
}
