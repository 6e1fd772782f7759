#include "engine/draw/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/draw/Sdl.h"

namespace {

constexpr const char* FontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// The size of the typeface's own grid, at which whole numbers measure it exactly.
constexpr int MeasuringSize = 1000;
constexpr char32_t LastKernedCharacter = 0x24F;
// Glyphs are drawn larger and averaged down, which gives outlines and positions finer than a pixel.
constexpr int FineSamples = 4;
constexpr int CoarseSamples = 2;
constexpr float LargestFineSize = 64;

int FaceIndex(GlyphForms forms) {
    switch (forms) {
        case GlyphForms::Japanese: return 0;
        case GlyphForms::Korean: return 1;
        case GlyphForms::SimplifiedChinese: return 2;
        case GlyphForms::TraditionalChinese: return 3;
    }
    return 0;
}

// How much of each sample a glyph covers. A pixel is `samples` of them wide and high.
struct Mask {
    int samples = 1;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> cover;

    uint8_t At(int x, int y) const { return cover[y * width + x]; }
};

Bitmap::Pixel White(float cover) {
    const auto level = static_cast<uint8_t>(std::clamp(cover, 0.f, 1.f) * 255 + 0.5f);
    return {level, level, level, level};
}

Bitmap Averaged(const Mask& mask) {
    const int samples = mask.samples;
    Bitmap bitmap(mask.width / samples, mask.height / samples);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            int sum = 0;
            for (int row = 0; row < samples; ++row) {
                for (int column = 0; column < samples; ++column)
                    sum += mask.At(x * samples + column, y * samples + row);
            }
            bitmap.At(x, y) = White(sum / (255.f * samples * samples));
        }
    }
    return bitmap;
}

// For each sample, how far it is to the glyph straight up or down.
std::vector<int> VerticalDistances(const Mask& mask) {
    std::vector<int> distances(mask.cover.size());
    const size_t row = mask.width;
    const int beyond = mask.width + mask.height;
    for (size_t i = 0; i < distances.size(); ++i) {
        distances[i] = mask.cover[i] >= 128 ? 0 : i < row ? beyond : distances[i - row] + 1;
    }
    for (size_t i = distances.size() - row; i-- > 0;) distances[i] = std::min(distances[i], distances[i + row] + 1);
    return distances;
}

// Everything within `growth` pixels of the glyph. Unlike a stroked path it is round everywhere and has no holes.
Bitmap Grown(const Mask& mask, float growth) {
    const int samples = mask.samples;
    const std::vector<int> vertical = VerticalDistances(mask);
    const int reach = static_cast<int>((growth + 1) * samples);
    Bitmap bitmap(mask.width / samples, mask.height / samples);
    for (int y = 0; y < bitmap.height; ++y) {
        // A pixel's centre lies between two rows and two columns of samples.
        const int* below = &vertical[(y * samples + samples / 2) * mask.width];
        const int* above = below - mask.width;
        for (int x = 0; x < bitmap.width; ++x) {
            const int centre = x * samples + samples / 2;
            float nearest = static_cast<float>(reach * reach);
            for (int column = std::max(0, centre - reach); column < std::min(mask.width, centre + reach); ++column) {
                const float across = column + 0.5f - centre;
                const float along = std::min(above[column], below[column]) + 0.5f;
                nearest = std::min(nearest, across * across + along * along);
            }
            bitmap.At(x, y) = White(growth + 0.5f - (std::sqrt(nearest) - 0.5f) / samples);
        }
    }
    return bitmap;
}

// SDL_ttf's faces share one library, which only one thread may use at a time.
std::mutex fontMutex;

}  // namespace

struct Font::Face {
    struct Metrics {
        int advance = 0;
        bool exists = false;
    };

    const Metrics& Measure(char32_t character) {
        const auto [known, isNew] = metrics.try_emplace(character);
        if (isNew && font) {
            Resize(MeasuringSize);
            known->second.exists = TTF_GlyphIsProvided32(font, character);
            TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &known->second.advance);
        }
        return known->second;
    }

    void Resize(int newSize) {
        if (std::exchange(size, newSize) != newSize) TTF_SetFontSize(font, newSize);
    }

    TTF_Font* font = nullptr;
    int size = MeasuringSize;
    std::unordered_map<char32_t, Metrics> metrics;
    std::unordered_map<uint32_t, int> kernings;
};

Font& Font::Of(GlyphForms forms) {
    static std::map<GlyphForms, std::unique_ptr<Font>> fonts;
    const std::lock_guard lock(fontMutex);
    std::unique_ptr<Font>& font = fonts[forms];
    if (!font) font.reset(new Font(forms));
    return *font;
}

Font::Font(GlyphForms forms) : m_Face(std::make_unique<Face>()) {
    TTF_Init();
    m_Face->font = TTF_OpenFontIndex(FontFile, MeasuringSize, FaceIndex(forms));
    if (m_Face->font) {
        TTF_SetFontHinting(m_Face->font, TTF_HINTING_NONE);
    } else {
        Log::Error("No text can be shown without the package fonts-noto-cjk: {0}", SDL_GetError());
    }
}

Font::~Font() {
    TTF_CloseFont(m_Face->font);
    TTF_Quit();
}

bool Font::Has(char32_t character) {
    const std::lock_guard lock(fontMutex);
    return m_Face->Measure(character).exists;
}

float Font::Advance(char32_t character) {
    const std::lock_guard lock(fontMutex);
    return static_cast<float>(m_Face->Measure(character).advance) / MeasuringSize;
}

// The typeface keeps its kerning where only the shaper finds it, so the pair is measured as a text. The blanks around
// it keep overhanging ink out of the measure.
float Font::Kerning(char32_t first, char32_t second) {
    if (!m_Face->font || std::min(first, second) <= U' ' || std::max(first, second) > LastKernedCharacter) return 0;
    const std::lock_guard lock(fontMutex);
    const auto [known, isNew] = m_Face->kernings.try_emplace(first << 16 | second);
    if (isNew) {
        const std::u32string pair{U' ', first, second, U' '};
        m_Face->Resize(MeasuringSize);
        if (TTF_SizeUTF8(m_Face->font, EncodeUtf8(pair).c_str(), &known->second, nullptr) != 0) return 0;
        for (const char32_t character : pair) known->second -= m_Face->Measure(character).advance;
    }
    return static_cast<float>(known->second) / MeasuringSize;
}

Font::Glyph Font::Rasterise(char32_t character, float size, float growth, float shift) {
    TTF_Font* font = m_Face->font;
    if (!font) return {};
    const int samples = size <= LargestFineSize ? FineSamples : CoarseSamples;
    int left = 0, right = 0, bottom = 0, top = 0, ascent = 0;
    SdlPtr<SDL_Surface> drawn;
    {
        // Only the typeface is shared: what is made of its bitmap is made on the calling thread alone.
        const std::lock_guard lock(fontMutex);
        m_Face->Resize(std::max(1, static_cast<int>(std::lround(size * samples))));
        TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
        ascent = TTF_FontAscent(font);
        // With these two colours, a pixel's index in the palette is its cover.
        drawn.reset(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    }
    if (!drawn) return {};

    const Rect ink{float(left) / samples + shift, float(bottom) / samples, float(right) / samples + shift,
                   float(top) / samples};
    const Rect reach = ink.Grown(growth + 1);
    const Rect box{std::floor(reach.left), std::floor(reach.bottom), std::ceil(reach.right), std::ceil(reach.top)};
    Mask mask{samples, int(box.Width()) * samples, int(box.Height()) * samples};
    mask.cover.resize(mask.width * mask.height);

    const int offsetX = static_cast<int>((shift - box.left) * samples) - std::max(0, -left);
    const int offsetY = int(box.top) * samples - std::max(ascent, top);
    for (int y = std::max(0, offsetY); y < std::min(mask.height, drawn->h + offsetY); ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(drawn->pixels) + (y - offsetY) * drawn->pitch;
        for (int x = std::max(0, offsetX); x < std::min(mask.width, drawn->w + offsetX); ++x) {
            mask.cover[y * mask.width + x] = row[x - offsetX];
        }
    }
    return {growth > 0 ? Grown(mask, growth) : Averaged(mask), {box.left, box.bottom}};
}
