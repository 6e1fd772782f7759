#include "engine/draw/Atlas.h"

#include <atomic>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/draw/Quads.h"

namespace {

constexpr int PageSize = 2048;
constexpr int LargestSharedArea = 300 * 300;
constexpr int ShelfStep = 8;
constexpr size_t MostRasterisedAtOnce = 8;
// Rasterising so many pixels on the other threads takes longer than making the texture of a shared page.
constexpr size_t PixelsOutlastingAPage = 1'000'000;
// The pages that the last frames drew may take a quarter of the budget beyond it.
constexpr size_t Overrun = 4;
// Glyph lengths are told apart to this fraction of a pixel.
constexpr float GlyphSteps = 4;
// Glyph bitmaps kept for making texts of them, in bytes.
constexpr size_t GlyphBudget = size_t{8} << 20;

int GlyphStepsOf(float length) {
    return static_cast<int>(length * GlyphSteps + 0.5f);
}

uint32_t BytesOf(Color color) {
    const auto byte = [](float channel) { return static_cast<uint32_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    return byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
}

}  // namespace

// Filled shelf by shelf, each with bitmaps of about one height.
struct Atlas::Page {
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    std::optional<SDL_Point> Take(int columns, int rows) {
        for (Shelf& shelf : shelves) {
            const bool suits = rows <= shelf.height && shelf.height < rows + rows / 4 + ShelfStep;
            if (!suits || shelf.filled + columns > width) continue;
            return SDL_Point{std::exchange(shelf.filled, shelf.filled + columns), shelf.top};
        }
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + rows > height || columns > width) return std::nullopt;
        shelves.push_back({top, std::min(height - top, (rows + ShelfStep - 1) / ShelfStep * ShelfStep), columns});
        return SDL_Point{0, top};
    }

    size_t Bytes() const { return sizeof(Bitmap::Pixel) * width * height; }

    SdlPtr<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    std::vector<Shelf> shelves;
    int64_t lastDrawn = 0;
};

size_t Atlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.source);
    for (const int number : {key.variant, key.width, key.height}) hash = hash * 1000003 + number;
    return (hash * 1000003 + key.serial) * 1000003 + key.tint;
}

Atlas::Atlas(SDL_Renderer* renderer) : m_Renderer(renderer), m_IsPremultiplied(BlendsPremultiplied(renderer)) {}

Atlas::~Atlas() = default;

Atlas::Key Atlas::KeyOf(const Picture& picture, Vec2 size, bool isGrey) {
    return {&picture, isGrey, int(size.x), int(size.y)};
}

const Atlas::Entry& Atlas::Remember(const Key& key, const auto& make) {
    auto known = m_Entries.find(key);
    if (known == m_Entries.end()) known = m_Entries.emplace(key, make()).first;
    if (Page* page = known->second.page) page->lastDrawn = m_Frame;
    return known->second;
}

Bitmap Atlas::Rasterise(const Picture& picture, const Key& key, bool isGrey) {
    Bitmap bitmap = Bitmap::Rasterise(picture, key.width, key.height);
    if (isGrey) bitmap.DrainColor();
    return bitmap;
}

const Atlas::Entry& Atlas::Get(const Picture& picture, Vec2 size, bool isGrey) {
    const Key key = KeyOf(picture, size, isGrey);
    return Remember(key, [&] { return Store(Rasterise(picture, key, isGrey), &picture); });
}

void Atlas::Want(const Picture& picture, Vec2 size, bool isGrey) {
    const Key key = KeyOf(picture, size, isGrey);
    if (m_Entries.contains(key) || std::ranges::find(m_Wanted, key, &Wanted::key) != m_Wanted.end()) return;
    m_Wanted.push_back({key, &picture, isGrey});
}

void Atlas::Unwant(const Picture& picture, Vec2 size, bool isGrey) {
    std::erase_if(m_Wanted, [&](const Wanted& one) { return one.key == KeyOf(picture, size, isGrey); });
}

bool Atlas::RasteriseWanted() {
    if (m_Wanted.empty() && m_WantedGlyphs.empty()) return false;
    std::vector<Wanted> wanted = std::exchange(m_Wanted, {});
    std::vector<WantedGlyph> glyphs = std::exchange(m_WantedGlyphs, {});
    // The largest first, so that none of them is left to start late.
    std::ranges::sort(wanted, std::greater{}, [](const Wanted& one) { return one.key.width * one.key.height; });
    size_t pixels = 0;
    for (const Wanted& one : wanted) pixels += static_cast<size_t>(one.key.width) * one.key.height;
    std::vector<Bitmap> bitmaps(wanted.size());
    std::vector<Font::Glyph> letters(glyphs.size());
    std::atomic<size_t> nextPicture = 0;
    std::atomic<size_t> nextGlyph = 0;
    const auto rasterisePictures = [&] {
        for (size_t i = nextPicture++; i < wanted.size(); i = nextPicture++) {
            bitmaps[i] = Rasterise(*wanted[i].picture, wanted[i].key, wanted[i].isGrey);
        }
    };
    const auto letter = [&] {
        for (size_t i = nextGlyph++; i < glyphs.size(); i = nextGlyph++) {
            const WantedGlyph& glyph = glyphs[i];
            letters[i] = glyph.font->Rasterise(glyph.character, glyph.key.width / GlyphSteps,
                                               glyph.key.height / GlyphSteps, glyph.shift);
        }
    };
    // Glyphs take turns with the typeface, so only this thread starts on them while the others rasterise pictures;
    // whichever runs out of its own kind helps with the other.
    const auto picturesFirst = [&] {
        rasterisePictures();
        letter();
    };
    const size_t threads = std::min(MostRasterisedAtOnce, wanted.size() + (glyphs.empty() ? 0 : 1));
    std::vector<std::thread> workers;
    // Where the system lets no more threads start, those that did and this one share the work.
    try {
        for (size_t i = 1; i < threads; ++i) workers.emplace_back(picturesFirst);
    } catch (const std::system_error&) {
    }
    // Only this thread may make textures, and making a page's takes long: where the others have enough to rasterise
    // meanwhile, it makes the next one's first, which the frame then likely needs.
    if (!workers.empty() && pixels >= PixelsOutlastingAPage) PrepareSpare();
    letter();
    rasterisePictures();
    for (std::thread& worker : workers) worker.join();
    // Only this thread may touch the textures.
    for (size_t i = 0; i < wanted.size(); ++i)
        m_Entries.try_emplace(wanted[i].key, Store(bitmaps[i], wanted[i].picture));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        m_Entries.try_emplace(glyphs[i].key, StoreGlyph(KeepGlyph(glyphs[i].key, std::move(letters[i]))));
    }
    return true;
}

const Atlas::Entry& Atlas::Get(const std::shared_ptr<const Image>& image) {
    return Remember({image.get()}, [&] {
        if (std::ranges::find(m_Images, image) == m_Images.end()) m_Images.push_back(image);
        return Store(Bitmap(*image));
    });
}

Atlas::Key Atlas::KeyOf(Font& font, char32_t character, float size, float growth, float shift) {
    return {&font, static_cast<int>(character * GlyphSteps) + GlyphStepsOf(shift), GlyphStepsOf(size),
            GlyphStepsOf(growth)};
}

const Atlas::Entry* Atlas::Get(Font& font, char32_t character, float size, float growth, float shift) {
    const Key key = KeyOf(font, character, size, growth, shift);
    const auto known = m_Glyphs.find(key);
    if (known == m_Glyphs.end() && !m_Entries.contains(key)) {
        if (std::ranges::find(m_WantedGlyphs, key, &WantedGlyph::key) == m_WantedGlyphs.end()) {
            m_WantedGlyphs.push_back({key, &font, character, shift});
        }
        return nullptr;
    }
    return &Remember(key, [&] { return StoreGlyph(known->second); });
}

Atlas::Entry Atlas::StoreGlyph(const Font::Glyph& glyph) {
    Entry entry = Store(glyph.bitmap);
    entry.toTexture = entry.toTexture * Affine::From(glyph.corner * -1);
    entry.visible = Affine::From(glyph.corner).Apply(entry.visible);
    entry.patches = {{entry.visible}};
    return entry;
}

const Font::Glyph& Atlas::KeepGlyph(const Key& key, Font::Glyph glyph) {
    const auto [known, isNew] = m_Glyphs.try_emplace(key, std::move(glyph));
    if (isNew) m_GlyphBytes += known->second.bitmap.pixels.size() * sizeof(Bitmap::Pixel);
    return known->second;
}

const Font::Glyph& Atlas::GlyphOf(Font& font, char32_t character, float size, float growth, float shift) {
    const Key key = KeyOf(font, character, size, growth, shift);
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end()) return known->second;
    return KeepGlyph(key, font.Rasterise(character, key.width / GlyphSteps, key.height / GlyphSteps, shift));
}

const Atlas::Entry* Atlas::GetText(uint64_t serial, float size, Color color,
                                   const std::function<Font::Glyph()>& compose) {
    const Key key{.width = GlyphStepsOf(size), .serial = serial, .tint = BytesOf(color)};
    if (!m_Entries.contains(key)) {
        const auto [seen, isFirst] = m_TextsSeen.try_emplace(key, m_Frame);
        const bool ranOn = !isFirst && seen->second < m_Frame;
        seen->second = m_Frame;
        // Writing to a page that the frame in flight draws from waits for that frame, so that is done seldom.
        if (!ranOn || m_Frame % TextRhythm != 0) return nullptr;
        m_TextsSeen.erase(seen);
    }
    const Entry& entry = Remember(key, [&] {
        const Font::Glyph text = compose();
        Entry made = Store(text.bitmap);
        const Affine toOrigin = Affine::From(text.corner);
        made.toTexture = made.toTexture * toOrigin.Inverse();
        made.visible = toOrigin.Apply(made.visible);
        for (Bitmap::Patch& patch : made.patches) patch.area = toOrigin.Apply(patch.area);
        return made;
    });
    // Only pages are trimmed, and texts without one would pile up.
    if (!entry.page) m_Pageless.push_back(key);
    return &entry;
}

bool Atlas::Has(const Picture& picture, Vec2 size, bool isGrey) const {
    return m_Entries.contains(KeyOf(picture, size, isGrey));
}

void Atlas::Trim(size_t budgetBytes, int recentFrames) {
    ++m_Frame;
    std::erase_if(m_TextsSeen, [&](const auto& seen) { return seen.second < m_Frame - 1; });
    for (const Key& key : std::exchange(m_Pageless, {})) m_Entries.erase(key);
    if (m_GlyphBytes > GlyphBudget) {
        m_Glyphs.clear();
        m_GlyphBytes = 0;
    }
    std::erase_if(m_Images, [&](const std::shared_ptr<const Image>& image) {
        const bool isAbandoned = image.use_count() == 1;
        if (isAbandoned) m_Entries.erase({image.get()});
        return isAbandoned;
    });

    size_t bytes = 0;
    for (const Page& page : m_Pages) bytes += page.Bytes();
    while (bytes > budgetBytes) {
        const auto stalest = std::ranges::min_element(m_Pages, {}, &Page::lastDrawn);
        // What the last frames drew would only be rasterised again soon, so it may overrun the budget a little.
        if (stalest->lastDrawn >= m_Frame - recentFrames && bytes <= budgetBytes + budgetBytes / Overrun) break;
        std::erase_if(m_Entries, [&](const auto& known) { return known.second.page == &*stalest; });
        bytes -= stalest->Bytes();
        if (stalest->width == PageSize && stalest->height == PageSize && !m_Spare) {
            m_Spare = std::move(stalest->texture);
        }
        m_Pages.erase(stalest);
    }
}

Atlas::Entry Atlas::Store(const Bitmap& bitmap, const Picture* picture) {
    Entry entry{.size = {float(bitmap.width), float(bitmap.height)}, .visible = bitmap.VisibleArea()};
    if (entry.visible.IsEmpty()) return entry;

    // The margin keeps the filter away from the neighbours on the page.
    const Rect stored = entry.visible.Grown(1);
    const auto [page, corner] = FindRoom(int(stored.Width()), int(stored.Height()));
    if (!page->texture) return entry;
    Write(page->texture.get(), corner, bitmap, stored);

    entry.page = page;
    entry.texture = page->texture.get();
    entry.toTexture = Affine::From({}, {1.f / page->width, 1.f / page->height}) *
                      Affine::From({corner.x - stored.left, corner.y + stored.top}, {1, -1});
    if (picture && picture->IsSliced()) {
        const auto [columns, rows] = picture->SliceLines(entry.size);
        entry.patches = bitmap.Patches(entry.visible, columns, rows);
    } else {
        entry.patches = bitmap.Patches(entry.visible);
    }
    return entry;
}

void Atlas::Write(SDL_Texture* texture, SDL_Point corner, const Bitmap& bitmap, const Rect& area) const {
    const auto write = [&](const Rect& part, const Bitmap::Pixel* pixels, int pitch) {
        const SDL_Rect place{corner.x + int(part.left - area.left), corner.y + int(area.top - part.top),
                             int(part.Width()), int(part.Height())};
        SDL_UpdateTexture(texture, &place, pixels, pitch * int(sizeof(Bitmap::Pixel)));
    };
    const auto writeCut = [&](const Rect& part) {
        if (part.IsEmpty()) return;
        Bitmap cut = bitmap.Cut(part);
        if (!m_IsPremultiplied) cut.DivideByAlpha();
        write(part, cut.pixels.data(), cut.width);
    };
    const Rect inside = area.Intersection({0, 0, float(bitmap.width), float(bitmap.height)});
    if (!m_IsPremultiplied || inside.IsEmpty()) return writeCut(area);
    // The bitmap is not copied first: what lies inside it is written from where it is, and only the edges around it
    // are cut.
    write(inside, &bitmap.At(int(inside.left), bitmap.height - int(inside.top)), bitmap.width);
    writeCut({area.left, inside.top, area.right, area.top});
    writeCut({area.left, area.bottom, area.right, inside.bottom});
    writeCut({area.left, inside.bottom, inside.left, inside.top});
    writeCut({inside.right, inside.bottom, area.right, inside.top});
}

std::pair<Atlas::Page*, SDL_Point> Atlas::FindRoom(int width, int height) {
    const bool isShared = width * height <= LargestSharedArea && width <= PageSize && height <= PageSize / 4;
    if (isShared) {
        // Newest first: what is drawn together then lies together.
        for (auto page = m_Pages.rbegin(); page != m_Pages.rend(); ++page) {
            if (const auto corner = page->Take(width, height)) return {&*page, *corner};
        }
    }
    Page& page = isShared ? AddPage(PageSize, PageSize) : AddPage(width, height);
    return {&page, *page.Take(width, height)};
}

void Atlas::PrepareSpare() {
    if (!m_Spare)
        m_Spare.reset(
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PageSize, PageSize));
}

Atlas::Page& Atlas::AddPage(int width, int height) {
    SdlPtr<SDL_Texture> texture;
    // What is left on a spare never shows, since bitmaps are only ever drawn from where they were written.
    if (width == PageSize && height == PageSize) texture = std::move(m_Spare);
    if (!texture)
        texture.reset(SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) Log::Error("No texture of {0} by {1} pixels: {2}", width, height, SDL_GetError());
    return m_Pages.emplace_back(Page{std::move(texture), width, height});
}
