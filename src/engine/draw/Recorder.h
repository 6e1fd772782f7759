#pragma once

#include <optional>

#include "engine/draw/Atlas.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Quads.h"
#include "engine/draw/TextLayout.h"

// What one frame draws, back to front.
struct Recording {
    std::vector<Quad> blurred;
    std::vector<Quad> veils;  // Over all that is blurred, and blurred with it.
    std::vector<Quad> sharp;
    // What is blurred, in a frame that blurs anything, and whether it was left out because the blur made of it before
    // is shown again.
    std::optional<uint64_t> blurredContents;
    bool keepsBlur = false;
};

// The canvas that turns a frame's drawing into quads, and tells the atlas which pictures and glyphs it lacks.
class Recorder : public Canvas {
public:
    // `area` of the plane fills a frame of `frameSize` pixels. The recorder leaves out the pictures and glyphs that the
    // atlas lacks, and only tells the atlas that they are wanted. Blurred contents that are `kept` are not drawn.
    Recorder(Atlas& atlas, Recording& recording, const Rect& area, Vec2 frameSize, std::optional<uint64_t> kept = {});

    void DrawPicture(const Picture& picture, const Affine& transform, const Rect& box, Fill fill,
                     const Paint& paint) override;
    void DrawImage(const std::shared_ptr<const Image>& image, const Affine& transform, const Rect& box,
                   const Paint& paint) override;
    void DrawRect(const Affine& transform, const Rect& box, Color color) override;
    void DrawText(const TextBlock& text, const Affine& transform, Color color) override;
    void SetClip(const Rect& screenRect) override;
    void DrawBlurred(const std::function<void()>& draw, uint64_t contents) override;

    // Once the frame is drawn: takes back the wanted pictures that would only lie behind opaque quads, which are then
    // not rasterised until they would show. A blur spreads what it blurs by `blurReach` pixels.
    void UnwantHidden(float blurReach);

private:
    // Where a wanted picture would be drawn: an area of the frame, and where its quads would be among the others.
    struct Spot {
        const Picture* picture;
        Vec2 size;
        bool isGrey;
        const std::vector<Quad>* quads;
        size_t index;
        Rect area;
    };

    // A box as a bitmap of it would lie in the frame.
    struct Placement {
        Affine toFrame;  // From that bitmap's pixels.
        Vec2 size;       // In those pixels.
    };

    bool Shows(const Affine& transform, const Rect& box, Color color) const;
    Vec2 PixelsOf(Vec2 size, float magnification) const;
    float MagnificationFor(const Picture& picture, Vec2 size, const Affine& transform, bool isGrey) const;
    Placement Place(const Affine& transform, const Rect& box, float magnification, bool snaps) const;

    void AddSliced(const Atlas::Entry& entry, const Picture& picture, const Placement& placement, const Paint& paint);
    void AddTiled(const Atlas::Entry& entry, Vec2 tileSize, const Placement& placement, const Paint& paint);
    void AddPiece(const Atlas::Entry& entry, const Rect& from, const Rect& to, const Affine& toFrame,
                  const Paint& paint);
    // How a text's glyphs lie in the frame.
    struct Lettering {
        Affine toFrame;
        Vec2 origin;  // On whole pixels.
        float scale;  // Frame pixels per unit of the layout.
        bool snaps;

        std::pair<Affine, float> Place(const TextBlock::Layout::Glyph& glyph) const;
    };

    Lettering LetteringOf(const TextBlock::Layout& layout, const Affine& transform) const;
    void AddGlyphs(const TextBlock::Layout& layout, const Lettering& lettering, Color color, bool isOutline);
    bool AddWhole(const TextBlock::Layout& layout, const Lettering& lettering, Color color);
    Font::Glyph Letter(const TextBlock::Layout& layout, const Lettering& lettering, Color color);
    void Add(Quad quad, const Rect& rect, const Affine& toFrame, bool isOpaque);

    Atlas& m_Atlas;
    Recording& m_Recording;
    std::vector<Quad>* m_Quads;
    Rect m_Frame;
    Rect m_Clip;
    float m_PixelsPerUnit;
    Affine m_ToFrame;
    std::vector<Spot> m_Spots;
    std::optional<uint64_t> m_Kept;
};
