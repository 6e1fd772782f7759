/*
 * Finds SVG pictures by name, reads their measurements without drawing them, and encodes images as
 * PNG. FindSprite looks a name up in a list of the art folder that is made once, while FindPart
 * builds the path itself. Both go through a Catalogue that reads each file at most once and lives
 * as long as the program, so the pointers they return stay valid and later changes to the files go
 * unnoticed.
 */
#include "engine/draw/Picture.h"

#include <SDL_image.h>

#include <fstream>
#include <map>
#include <mutex>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/draw/Sdl.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view PartsFolder = "parts";

// Only the opening tag is read: the start of the game looks at hundreds of pictures.
std::string ReadRootTag(const fs::path& file) {
    std::ifstream stream(file);
    // Each piece ends at a '>', so a declaration ahead of the root is passed over. getline drops
    // that '>', and the "/>" put in its place closes the element, so that it parses alone.
    for (std::string tag; std::getline(stream, tag, '>');) {
        if (const size_t start = tag.find("<svg"); start != std::string::npos) return tag.substr(start) + "/>";
    }
    return {};
}

std::optional<Picture> ReadPicture(std::string_view name, const fs::path& file) {
    const std::string tag = ReadRootTag(file);
    if (tag.empty()) return std::nullopt;
    pugi::xml_document document;
    document.load_string(tag.c_str());
    const pugi::xml_node root = document.first_child();
    // What cannot be read as a number counts as 0, which for a width or height makes the picture
    // fail the check below.
    const auto number = [](std::string_view text) { return Parse<float>(text).value_or(0); };

    Picture picture{std::string(name), file};
    picture.size = {number(root.attribute("width").value()), number(root.attribute("height").value())};
    if (picture.size.x <= 0 || picture.size.y <= 0) {
        Log::Error("{0}: the picture has no width or no height", file.string());
        return std::nullopt;
    }
    if (const auto edges = SplitWords(root.attribute("data-slice").value()); edges.size() == 4) {
        picture.border = {number(edges[0]), number(edges[1]), number(edges[2]), number(edges[3])};
    }
    // Without a usable viewBox, one unit of the drawing is one unit of the picture's size.
    picture.viewSize = picture.size;
    if (const auto view = SplitWords(root.attribute("viewBox").value()); view.size() == 4) {
        picture.viewOrigin = {number(view[0]), number(view[1])};
        picture.viewSize = {number(view[2]), number(view[3])};
    }
    return picture;
}

// Along one axis of a nine-slice bitmap.
std::array<float, 4> SliceLinesOf(float length, float startFraction, float endFraction) {
    // Whole pixels keep the slice lines on pixel edges: a length of 100 with fractions 0.2 and 0.3
    // gives 0, 20, 70, 100.
    float start = std::round(startFraction * length);
    float end = std::round(endFraction * length);
    // Something must be left to stretch.
    if (start + end >= length) {
        // The end gives way first: a length of 10 with 0.6 at both sides gives 6 and 3, so the
        // lines are 0, 6, 7, 10 and one pixel stretches.
        start = std::min(start, length - 1);
        end = length - start - 1;
    }
    return {0, start, length - end, length};
}

using FilesByName = std::map<std::string, fs::path, std::less<>>;

FilesByName ListSprites() {
    FilesByName files;
    std::error_code ignored;
    for (fs::recursive_directory_iterator entry(ResourceFolder() / "art", ignored), end; entry != end; ++entry) {
        const fs::path& path = entry->path();
        // Only the folder directly under "art" is skipped; its pictures are reached through
        // FindPart and need no unique names.
        if (entry.depth() == 0 && path.filename() == PartsFolder) entry.disable_recursion_pending();
        if (path.extension() != ".svg") continue;
        // The first file found keeps the name, and the order of a directory walk is not fixed.
        const auto [other, isNew] = files.emplace(path.stem().string(), path);
        if (!isNew) Log::Error("{0} and {1} have the same sprite name", other->second.string(), path.string());
    }
    return files;
}

const FilesByName& SpriteFiles() {
    static const FilesByName files = ListSprites();
    return files;
}

// Remembers the pictures that were asked for, and the ones that turned out to be missing.
class Catalogue {
public:
    // Calls `locate` only the first time a name is asked for. The lock is held while the file is
    // read, so two threads never read the same one twice. A map's entries do not move when others
    // are added, which keeps the returned pointers good.
    const Picture* Find(std::string_view name, const auto& locate) {
        const std::lock_guard lock(m_Mutex);
        auto known = m_Pictures.find(name);
        if (known == m_Pictures.end()) known = m_Pictures.emplace(name, ReadPicture(name, locate())).first;
        return known->second ? &*known->second : nullptr;
    }

private:
    std::mutex m_Mutex;
    std::map<std::string, std::optional<Picture>, std::less<>> m_Pictures;
};

}  // namespace

std::pair<std::array<float, 4>, std::array<float, 4>> Picture::SliceLines(Vec2 pixels) const {
    // Borders scale with the bitmap: 10 of a picture 50 wide becomes 40 of 200 pixels.
    return {SliceLinesOf(pixels.x, border.left / size.x, border.right / size.x),
            SliceLinesOf(pixels.y, border.bottom / size.y, border.top / size.y)};
}

const Picture* Picture::FindSprite(std::string_view name) {
    static Catalogue sprites;
    return sprites.Find(name, [&] {
        const auto file = SpriteFiles().find(name);
        // An unknown name gives an empty path, which cannot be opened, so the Catalogue remembers
        // it as missing.
        return file == SpriteFiles().end() ? fs::path() : file->second;
    });
}

const Picture* Picture::FindPart(std::string_view path) {
    static Catalogue parts;
    return parts.Find(path, [&] { return ResourceFolder() / "art" / PartsFolder / (std::string(path) + ".svg"); });
}

std::vector<const Picture*> Picture::AllSprites() {
    std::vector<const Picture*> sprites;
    for (const auto& [name, file] : SpriteFiles()) {
        if (const Picture* sprite = FindSprite(name)) sprites.push_back(sprite);
    }
    // The list comes ordered by name; sorting by path puts the sprites of one folder together.
    std::ranges::sort(sprites, {}, &Picture::file);
    return sprites;
}

std::string Image::EncodePng() const {
    if (pixels.empty()) return {};
    // The surface borrows the pixels rather than copying them, so they must outlive it and hold
    // width × height × 4 bytes, with no padding between rows.
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    // The 0 keeps SDL from closing the sink, which lives on the stack and has no close function.
    return IMG_SavePNG_RW(surface.get(), &sink, 0) == 0 ? bytes : std::string();
}
