#pragma once

#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Font.h"
#include "engine/draw/Sdl.h"

// Pictures, glyphs and images in textures. Small ones share pages, so that a frame needs few batches.
class Atlas {
public:
    struct Page;

    // Lengths are the bitmap's pixels, from its bottom left corner or, for a glyph, from the pen.
    struct Entry {
        SDL_Texture* texture = nullptr;
        Affine toTexture;
        Vec2 size;
        Rect visible;
        std::vector<Bitmap::Patch> patches;
        Page* page = nullptr;
    };

    explicit Atlas(SDL_Renderer* renderer);
    ~Atlas();

    // An entry lasts until the next Trim. Sizes are in pixels.
    const Entry& Get(const Picture& picture, Vec2 size, bool isGrey);
    const Entry& Get(const std::shared_ptr<const Image>& image);
    // A glyph that the atlas lacks is wanted, and rasterised with the pictures that the frame lacks: until then this
    // gives null.
    const Entry* Get(Font& font, char32_t character, float size, float growth, float shift);
    // The bitmap from which that entry is made. It lasts until the next Trim.
    const Font::Glyph& GlyphOf(Font& font, char32_t character, float size, float growth, float shift);
    // A whole text in one entry, known by its layout's serial, its glyphs' size in pixels and its colour. Glyph by
    // glyph a text takes a quad each, so one that is drawn alike in frames running is made one bitmap by `compose`,
    // which gives it with its bottom left corner from the text's origin. Texts are made so in one frame of every
    // `TextRhythm`, all together, and until then this gives null.
    static constexpr int TextRhythm = 8;
    const Entry* GetText(uint64_t serial, float size, Color color, const std::function<Font::Glyph()>& compose);
    bool Has(const Picture& picture, Vec2 size, bool isGrey) const;

    // Notes a picture that the atlas lacks, to be rasterised with the others that a frame lacks: each on threads of its
    // own, which takes a window's first frame a fraction of the time.
    void Want(const Picture& picture, Vec2 size, bool isGrey);
    // Takes back a wanted picture that the frame would not show after all.
    void Unwant(const Picture& picture, Vec2 size, bool isGrey);
    // Rasterises the wanted pictures and glyphs. Tells whether there were any.
    bool RasteriseWanted();
    // In a frame that has rasterised nothing: makes the texture of the next shared page before it is needed, so that
    // the first frame of a window that needs one does not wait for it.
    void PrepareSpare();

    // Between frames: lets go of the pages that were drawn longest ago, until the rest fit the budget. Those that the
    // last `recentFrames` frames drew may overrun it by a quarter.
    void Trim(size_t budgetBytes, int recentFrames = 1);

private:
    struct Key {
        const void* source = nullptr;
        int variant = 0;
        int width = 0;
        int height = 0;
        uint64_t serial = 0;
        uint32_t tint = 0;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    static Key KeyOf(const Picture& picture, Vec2 size, bool isGrey);
    static Key KeyOf(Font& font, char32_t character, float size, float growth, float shift);
    static Bitmap Rasterise(const Picture& picture, const Key& key, bool isGrey);
    const Entry& Remember(const Key& key, const auto& make);
    // Keeps a glyph's bitmap for making texts of it.
    const Font::Glyph& KeepGlyph(const Key& key, Font::Glyph glyph);
    // A nine-slice picture is patched piece by piece, so that an opaque middle stays opaque however far it stretches.
    Entry Store(const Bitmap& bitmap, const Picture* picture = nullptr);
    Entry StoreGlyph(const Font::Glyph& glyph);
    // Writes an area of the bitmap to the texture with its top left corner at `corner`. Beyond the bitmap, its edge
    // repeats.
    void Write(SDL_Texture* texture, SDL_Point corner, const Bitmap& bitmap, const Rect& area) const;
    std::pair<Page*, SDL_Point> FindRoom(int width, int height);
    Page& AddPage(int width, int height);

    SDL_Renderer* m_Renderer;
    bool m_IsPremultiplied;
    std::list<Page> m_Pages;
    // The texture of a shared page that was let go, kept for the next page that is needed, since making one takes long.
    SdlPtr<SDL_Texture> m_Spare;
    std::unordered_map<Key, Entry, KeyHash> m_Entries;
    struct Wanted {
        Key key;
        const Picture* picture;
        bool isGrey;
    };
    std::vector<Wanted> m_Wanted;
    struct WantedGlyph {
        Key key;
        Font* font;
        char32_t character;
        float shift;
    };
    std::vector<WantedGlyph> m_WantedGlyphs;
    std::unordered_map<Key, Font::Glyph, KeyHash> m_Glyphs;
    size_t m_GlyphBytes = 0;
    // The frame in which each text that is not yet one entry was last drawn.
    std::unordered_map<Key, int64_t, KeyHash> m_TextsSeen;
    std::vector<Key> m_Pageless;
    // Held so that no other image takes the address by which one is known.
    std::vector<std::shared_ptr<const Image>> m_Images;
    int64_t m_Frame = 0;
};
