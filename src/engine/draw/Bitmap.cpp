#include "engine/draw/Bitmap.h"

#include <SDL_image.h>

#include <span>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/draw/Sdl.h"

namespace {

// The rasteriser's rounding leaves the edge of a shape that fills its picture just short of opaque.
constexpr uint8_t NearlyOpaque = 250;
// Patches are made of square cells. A small bitmap is cheaper to draw whole than in pieces.
constexpr int CellSize = 16;
constexpr float SmallestDividedArea = 160 * 160;
constexpr int ShortestRun = 3;

enum class Cover { Blank, Partial, Opaque };

void MultiplyByAlpha(std::span<Bitmap::Pixel> pixels) {
    for (Bitmap::Pixel& pixel : pixels) {
        if (pixel.a >= NearlyOpaque) {
            pixel.a = 255;
            continue;
        }
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

// The loader only scales in proportion, so the size is written into the drawing. Of two attributes the later holds.
std::string Resized(std::string svg, Vec2 naturalSize, int width, int height) {
    constexpr std::string_view Opening = "<svg";
    const size_t start = svg.find(Opening);
    const size_t end = svg.find('>', start);
    if (end == std::string::npos) return {};
    svg.insert(end, Format(R"( width="{0}" height="{1}" preserveAspectRatio="none")", width, height));
    svg.insert(start + Opening.size(), Format(R"( viewBox="0 0 {0} {1}")", naturalSize.x, naturalSize.y));
    return svg;
}

// The pixels around the area count too, since a filtered texture mixes them in.
Cover CoverOf(const Bitmap& bitmap, const Rect& area) {
    const Rect reach = area.Grown(1).Intersection({0, 0, float(bitmap.width), float(bitmap.height)});
    uint8_t any = 0;
    uint8_t all = 255;
    for (int y = bitmap.height - int(reach.top); y < bitmap.height - int(reach.bottom); ++y) {
        for (const Bitmap::Pixel& pixel : std::span(&bitmap.At(int(reach.left), y), size_t(reach.Width()))) {
            any |= pixel.a;
            all &= pixel.a;
        }
        if (any != 0 && all != 255) return Cover::Partial;
    }
    return any == 0 ? Cover::Blank : Cover::Opaque;
}

// The patches of one row of cells. Short blank or opaque runs are not worth a quad of their own.
std::vector<Bitmap::Patch> PatchesOfRow(const Bitmap& bitmap, const Rect& row) {
    const auto cells = [&](size_t first, size_t end) {
        return row.Intersection({row.left + first * CellSize, row.bottom, row.left + end * CellSize, row.top});
    };
    std::vector<Cover> covers;
    for (size_t i = 0; i * CellSize < row.Width(); ++i) covers.push_back(CoverOf(bitmap, cells(i, i + 1)));

    std::vector<Bitmap::Patch> patches;
    for (size_t first = 0, end = 0; first < covers.size(); first = end) {
        while (end < covers.size() && covers[end] == covers[first]) ++end;
        const bool isLong = end - first >= ShortestRun;
        if (covers[first] == Cover::Blank && (isLong || first == 0 || end == covers.size())) continue;
        const Bitmap::Patch patch{cells(first, end), isLong && covers[first] == Cover::Opaque};
        if (!patches.empty() && patches.back().area.right == patch.area.left &&
            patches.back().isOpaque == patch.isOpaque) {
            patches.back().area.right = patch.area.right;
        } else {
            patches.push_back(patch);
        }
    }
    return patches;
}

}  // namespace

Bitmap::Bitmap(const Image& image) : Bitmap(image.width, image.height) {
    std::ranges::copy(image.pixels, reinterpret_cast<uint8_t*>(pixels.data()));
    MultiplyByAlpha(pixels);
}

Bitmap Bitmap::Rasterise(const Picture& picture, int width, int height) {
    Bitmap bitmap(width, height);
    const std::string svg = Resized(ReadFile(picture.file).value_or(""), picture.size, width, height);
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const SdlPtr<SDL_Surface> surface(source ? IMG_LoadSVG_RW(source) : nullptr);
    if (source) SDL_RWclose(source);
    if (!surface || surface->w < width || surface->h < height) {
        Log::Error("{0} cannot be drawn: {1}", picture.file.string(), SDL_GetError());
        return bitmap;
    }
    SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), width * sizeof(Pixel));
    MultiplyByAlpha(bitmap.pixels);
    return bitmap;
}

void Bitmap::DrainColor() {
    for (Pixel& pixel : pixels) pixel.r = pixel.g = pixel.b = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256;
}

void Bitmap::DivideByAlpha() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 0) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * 255 / pixel.a;
    }
}

Rect Bitmap::VisibleArea() const {
    std::optional<Rect> visible;
    for (int y = 0; y < height; ++y) {
        int left = 0;
        int right = width;
        while (left < right && At(left, y).a == 0) ++left;
        while (left < right && At(right - 1, y).a == 0) --right;
        if (left == right) continue;
        const Rect row{float(left), float(height - y - 1), float(right), float(height - y)};
        visible = visible.value_or(row).Union(row);
    }
    return visible ? visible->Grown(1).Intersection({0, 0, float(width), float(height)}) : Rect{};
}

std::vector<Bitmap::Patch> Bitmap::Patches(const Rect& area) const {
    if (area.Width() * area.Height() < SmallestDividedArea) return {{area, CoverOf(*this, area) == Cover::Opaque}};

    std::vector<Patch> patches;
    for (float bottom = area.bottom; bottom < area.top; bottom += CellSize) {
        const Rect row{area.left, bottom, area.right, std::min(bottom + CellSize, area.top)};
        for (const Patch& patch : PatchesOfRow(*this, row)) {
            const auto below = std::ranges::find_if(patches, [&](const Patch& other) {
                return other.area.top == bottom && other.area.left == patch.area.left &&
                       other.area.right == patch.area.right && other.isOpaque == patch.isOpaque;
            });
            if (below == patches.end()) {
                patches.push_back(patch);
            } else {
                below->area.top = row.top;
            }
        }
    }
    return patches;
}

Bitmap Bitmap::Cut(const Rect& area) const {
    Bitmap cut(int(area.Width()), int(area.Height()));
    const int left = int(area.left);
    const int top = height - int(area.top);
    for (int y = 0; y < cut.height; ++y) {
        const Pixel* from = &At(0, std::clamp(top + y, 0, height - 1));
        Pixel* to = &cut.At(0, y);
        for (int x = 0; x < cut.width; ++x) to[x] = from[std::clamp(left + x, 0, width - 1)];
    }
    return cut;
}
