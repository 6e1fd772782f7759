#include "engine/draw/Bitmap.h"

#include <SDL_image.h>

#include <future>
#include <system_error>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/draw/Sdl.h"

namespace {

// The rasteriser's rounding leaves the edge of a shape that fills its picture just short of opaque.
constexpr uint8_t NearlyOpaque = 250;
// A large picture is rasterised in bands of at least so many pixels, each on a thread of its own. Each band reads the
// whole drawing again, so there are no more of them than the machine has cores.
constexpr int SmallestBand = 60000;
constexpr int MostBands = 16;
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

// Draws the rows from `top` up to `end`. The loader knows neither parts nor stretching, so both are written into the
// drawing's opening tag, where the later of two attributes holds.
bool RasteriseBand(const Picture& picture, std::string svg, Bitmap& bitmap, int top, int end) {
    const size_t tagEnd = svg.find('>', svg.find("<svg"));
    if (tagEnd == std::string::npos) return false;
    const int rows = end - top;
    const float rowHeight = picture.viewSize.y / bitmap.height;
    svg.insert(tagEnd, Format(R"( width="{0}" height="{1}" viewBox="{2} {3} {4} {5}" preserveAspectRatio="none")",
                              bitmap.width, rows, picture.viewOrigin.x, picture.viewOrigin.y + top * rowHeight,
                              picture.viewSize.x, rows * rowHeight));
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const SdlPtr<SDL_Surface> surface(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    if (!surface || surface->w < bitmap.width || surface->h < rows) return false;

    const std::span band(&bitmap.At(0, top), static_cast<size_t>(bitmap.width) * rows);
    SDL_ConvertPixels(bitmap.width, rows, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, band.data(), bitmap.width * sizeof(Bitmap::Pixel));
    MultiplyByAlpha(band);
    return true;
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
    const std::string svg = ReadFile(picture.file).value_or("");
    static const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MostBands);
    const int bands = std::clamp(width * height / SmallestBand, 1, std::min(cores, height));
    std::vector<std::future<bool>> results;
    for (int i = 0; i < bands; ++i) {
        const auto band = [&, i] {
            return RasteriseBand(picture, svg, bitmap, height * i / bands, height * (i + 1) / bands);
        };
        // A band whose thread the system does not let start is drawn on this one.
        try {
            results.push_back(std::async(i == 0 ? std::launch::deferred : std::launch::async, band));
        } catch (const std::system_error&) {
            results.push_back(std::async(std::launch::deferred, band));
        }
    }
    if (std::ranges::count(results, false, &std::future<bool>::get) > 0) {
        Log::Error("{0} cannot be drawn", picture.file.string());
    }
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

std::vector<Bitmap::Patch> Bitmap::Patches(const Rect& area, std::span<const float> columns,
                                           std::span<const float> rows) const {
    std::vector<Patch> patches;
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (size_t column = 0; column + 1 < columns.size(); ++column) {
            const Rect part = area.Intersection({columns[column], rows[row], columns[column + 1], rows[row + 1]});
            if (part.IsEmpty() || CoverOf(*this, part) == Cover::Blank) continue;
            std::ranges::copy(Patches(part), std::back_inserter(patches));
        }
    }
    return patches;
}

Bitmap Bitmap::Cut(const Rect& area) const {
    Bitmap cut(int(area.Width()), int(area.Height()));
    const int left = int(area.left);
    const int top = height - int(area.top);
    // The columns that lie inside are copied a row at a time, and only those outside repeat the edge.
    const int first = std::clamp(-left, 0, cut.width);
    const int end = std::clamp(width - left, first, cut.width);
    for (int y = 0; y < cut.height; ++y) {
        const Pixel* from = &At(0, std::clamp(top + y, 0, height - 1));
        Pixel* to = &cut.At(0, y);
        std::fill(to, to + first, from[0]);
        std::copy(from + left + first, from + left + end, to + first);
        std::fill(to + end, to + cut.width, from[width - 1]);
    }
    return cut;
}
