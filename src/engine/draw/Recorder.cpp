/*
 * Turns calls that draw pictures, images, rectangles and text into the quads of a Recording,
 * without rendering anything itself. Each call first asks Shows whether it can be seen, then gets
 * a bitmap from the atlas, works out its place in frame pixels and ends in Add, which snaps, clips
 * and appends to the list that m_Quads points to. DrawBlurred switches that list for the length of
 * its callback, and has to come before the sharp drawing that lies over it. Pictures that the
 * atlas lacks are wanted and noted as spots, which UnwantHidden goes through once everything has
 * been recorded.
 */
#include "engine/draw/Recorder.h"

#include "engine/draw/TextLayout.h"

namespace {

constexpr float LargestBitmapSide = 4000;
constexpr float LargestGlyphSize = 256;
// In pixels. Of a longer text, often only a part shows.
constexpr float LargestWholeText = 600 * 300;
constexpr float RoundingError = 0.005f;  // In pixels.
constexpr float Faintest = 1 / 255.f;
// What is scaled or turned is rasterised at the next power of this, so that an animation needs few bitmaps.
constexpr float MagnificationStep = std::numbers::sqrt2_v<float>;
constexpr float SmallestMagnification = 1 / 8.f;
// A bitmap may be enlarged this much before it looks soft.
constexpr float LargestEnlargement = 1.12f;
// Smaller opaque quads are blended like their neighbours, which keeps them in one batch.
constexpr float SmallestOpaqueArea = 8000;

// Exact on purpose of the callers: even a tiny turn takes the path for turned quads, and so does a
// quarter turn. Mirroring counts as upright.
bool IsUpright(const Affine& transform) {
    return transform.b == 0 && transform.c == 0;
}

// Mirrored transforms pass as well; callers that cannot use those test the signs themselves.
bool KeepsSize(const Affine& transform) {
    const auto isUnit = [](float factor) { return std::abs(std::abs(factor) - 1) < 1e-4f; };
    return IsUpright(transform) && isUnit(transform.a) && isUnit(transform.d);
}

float SteppedMagnification(const Affine& transform) {
    // The longer of the two transformed axes decides, so that neither direction lacks detail.
    const float scale = std::sqrt(std::max(transform.a * transform.a + transform.b * transform.b,
                                           transform.c * transform.c + transform.d * transform.d));
    const float needed = std::max(scale / LargestEnlargement, SmallestMagnification);
    // Rounds up to a half power of two. A scale of 1 needs 0.89 and gets 1; a scale of 1.5 needs
    // 1.34 and gets 1.41, which leaves an enlargement of about 1.06.
    return std::exp2(std::ceil(std::log2(needed) * 2) / 2);
}

Vec2 Rounded(Vec2 point) {
    // Halves go up for negative numbers too, unlike with std::round: -0.5 becomes 0. Moving a
    // point by whole pixels thus never changes how it rounds.
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

// Edges are rounded rather than sizes, so rectangles that share an edge still share it. The width
// may change: 0.4 to 1.6 becomes 0 to 2.
Rect Rounded(const Rect& rect) {
    const Vec2 low = Rounded(Vec2{rect.left, rect.bottom});
    const Vec2 high = Rounded(Vec2{rect.right, rect.top});
    return {low.x, low.y, high.x, high.y};
}

Rect RectOf(Vec2 size) {
    return {0, 0, size.x, size.y};
}

// Takes one rectangle onto the other.
Affine Mapping(const Rect& from, const Rect& to) {
    // Divides by the size of `from`, which therefore must not be empty.
    const Vec2 scale{to.Width() / from.Width(), to.Height() / from.Height()};
    return Affine::From({to.left - from.left * scale.x, to.bottom - from.bottom * scale.y}, scale);
}

// A transform that keeps sizes, reduced to its mirroring.
Vec2 Mirroring(const Affine& transform) {
    return {std::copysign(1.f, transform.a), std::copysign(1.f, transform.d)};
}

// Where a nine-slice piece is cut along one axis, in its bitmap and in its box.
struct Cuts {
    Cuts(const std::array<float, 4>& lines, float boxLength) : from(lines) {
        float start = lines[1];
        float end = lines[3] - lines[2];
        if (start + end > boxLength) {
            // Borders too long for the box shrink in proportion. Borders of 30 and 10 in a box of
            // 20 become 15 and 5, which leaves the middle no width, and AddPiece drops it.
            start = std::round(start * boxLength / (start + end));
            end = boxLength - start;
        }
        to = {0, start, boxLength - end, boxLength};
    }

    std::array<float, 4> from;
    std::array<float, 4> to;
};

}  // namespace

Recorder::Recorder(Atlas& atlas, Recording& recording, const Rect& area, Vec2 frameSize, std::optional<uint64_t> kept)
    : m_Atlas(atlas),
      m_Recording(recording),
      m_Quads(&recording.sharp),
      m_Frame(RectOf(frameSize)),
      m_Clip(m_Frame),
      m_PixelsPerUnit(std::max(frameSize.x / area.Width(), frameSize.y / area.Height())),
      m_ToFrame(Mapping(area, m_Frame)),
      m_Kept(kept) {
    // The recording may hold an earlier frame. Without blurredContents reset, DrawRect could take
    // a rectangle for a veil although nothing is blurred.
    recording.blurred.clear();
    recording.veils.clear();
    recording.sharp.clear();
    recording.blurredContents.reset();
    recording.keepsBlur = false;
}

void Recorder::DrawPicture(const Picture& picture, const Affine& transform, const Rect& box, Fill fill,
                           const Paint& paint) {
    if (!Shows(transform, box, paint.color)) return;
    const bool snaps = paint.snaps && KeepsSize(transform);
    // A stretched picture is rasterised at the size of its box; slices and tiles come from a
    // bitmap of the natural size, whatever the box.
    const Vec2 size = fill == Fill::Stretched ? box.Size() : picture.size;
    const float magnification = snaps ? 1 : MagnificationFor(picture, size, transform, paint.grey);
    const Vec2 pixels = PixelsOf(size, magnification);
    // Each axis is limited by itself, so 6000 by 1000 is rasterised as 4000 by 1000. Drawing still
    // uses `pixels`, which stretches it back to its proportions.
    const Vec2 bounded{std::min(pixels.x, LargestBitmapSide), std::min(pixels.y, LargestBitmapSide)};
    if (!m_Atlas.Has(picture, bounded, paint.grey)) {
        // A pixel more all round, for the snapping to whole pixels.
        const Rect area = (m_ToFrame * transform).Apply(box).Grown(1).Intersection(m_Clip);
        // Nothing is drawn for it in this recording. The list and its present length are noted
        // because quads added from that index on lie in front of the spot.
        m_Spots.push_back({&picture, bounded, paint.grey, m_Quads, m_Quads->size(), area});
        return m_Atlas.Want(picture, bounded, paint.grey);
    }
    const Atlas::Entry& entry = m_Atlas.Get(picture, bounded, paint.grey);
    const Placement placement = Place(transform, box, magnification, snaps);
    switch (fill) {
        case Fill::Stretched: return AddPiece(entry, RectOf(entry.size), RectOf(pixels), placement.toFrame, paint);
        case Fill::Sliced: return AddSliced(entry, picture, placement, paint);
        case Fill::Tiled: return AddTiled(entry, pixels, placement, paint);
    }
}

void Recorder::DrawImage(const std::shared_ptr<const Image>& image, const Affine& transform, const Rect& box,
                         const Paint& paint) {
    if (!image || !Shows(transform, box, paint.color)) return;
    const Atlas::Entry& entry = m_Atlas.Get(image);
    // The box is used in its own units and the bitmap stretched over it, with no choice of
    // magnification or snapping by mirroring as for pictures.
    AddPiece(entry, RectOf(entry.size), box, m_ToFrame * transform, paint);
}

void Recorder::DrawRect(const Affine& transform, const Rect& box, Color color) {
    if (!Shows(transform, box, color)) return;
    const Affine toFrame = m_ToFrame * transform;
    // A veil over all that is blurred looks the same under the blur, where it has far fewer pixels to cover.
    const bool isVeil = m_Recording.blurredContents && m_Quads == &m_Recording.sharp && m_Recording.sharp.empty() &&
                        IsUpright(toFrame) && Rounded(toFrame.Apply(box)).Intersection(m_Clip) == m_Frame;
    // DrawBlurred sets blurredContents before its callback runs, so the list has to be checked
    // too. Anything sharp already recorded would lie under the veil and must not lose it, hence
    // the empty list. Veils are kept apart from the blurred quads, so they are recorded even when
    // the blur is kept.
    if (isVeil) {
        m_Recording.veils.push_back({.area = m_Frame, .color = color});
    } else {
        Add({.color = color}, box, toFrame, true);
    }
}

void Recorder::DrawText(const TextBlock& text, const Affine& transform, Color color) {
    const TextBlock::Layout& layout = text.Lines();
    if (layout.glyphs.empty() || !Shows(transform, layout.bounds.Grown(layout.outline), color)) return;
    // One lettering serves outline and glyphs, so both land on the same pixels.
    const Lettering lettering = LetteringOf(layout, transform);
    // Through fading glyphs the outline shows, so it fades sooner, and only an opaque text is one bitmap.
    if (lettering.snaps && color.a >= 1 && AddWhole(layout, lettering, color)) return;
    // The outline goes first to lie behind. Its alpha is squared: at 0.5 for the text it is drawn
    // with 0.25.
    if (layout.outline > 0) AddGlyphs(layout, lettering, layout.outlineColor.Faded(color.a * color.a), true);
    AddGlyphs(layout, lettering, color, false);
}

void Recorder::SetClip(const Rect& screenRect) {
    // The frame is taken back into the caller's units to be intersected there. Rounding the result
    // keeps the clip on whole pixels, so that cutting a snapped quad in Add leaves its edges
    // whole.
    const Rect visible = screenRect.Intersection(m_ToFrame.Inverse().Apply(m_Frame));
    m_Clip = visible.IsEmpty() ? Rect{} : Rounded(m_ToFrame.Apply(visible));
}

void Recorder::DrawBlurred(const std::function<void()>& draw, uint64_t contents) {
    m_Recording.blurredContents = contents;
    // When these contents are the ones already kept, the callback is not run and the blurred list
    // stays empty. Without a kept value the comparison is false, so it is drawn.
    m_Recording.keepsBlur = contents == m_Kept;
    if (m_Recording.keepsBlur) return;
    m_Quads = &m_Recording.blurred;
    draw();
    // Everything after the callback is sharp again, which DrawRect and UnwantHidden count on.
    m_Quads = &m_Recording.sharp;
}

void Recorder::UnwantHidden(float blurReach) {
    const auto isHidden = [&](const Spot& spot) {
        // The index counts quads in the order they were recorded, so this must run before the
        // lists are thinned out or reordered.
        if (IsHidden(spot.area, std::span(*spot.quads).subspan(spot.index))) return true;
        // All that is sharp lies in front of what is blurred, and the blur spreads it a little.
        return spot.quads == &m_Recording.blurred &&
               IsHidden(spot.area.Grown(blurReach).Intersection(m_Frame), m_Recording.sharp);
    };
    std::vector<const Spot*> shown;
    for (const Spot& spot : m_Spots) {
        if (!isHidden(spot)) shown.push_back(&spot);
    }
    for (const Spot& spot : m_Spots) {
        const auto isSame = [&](const Spot* other) {
            return other->picture == spot.picture && other->size == spot.size && other->isGrey == spot.isGrey;
        };
        // One bitmap may be wanted at several places, so it is given up only when no spot that
        // shows needs the same picture, size and greyness.
        if (std::ranges::none_of(shown, isSame)) m_Atlas.Unwant(*spot.picture, spot.size, spot.isGrey);
    }
    m_Spots.clear();
}

bool Recorder::Shows(const Affine& transform, const Rect& box, Color color) const {
    // A flattened transform has no inverse, and AddPiece and AddTiled need one.
    const bool isFlat = std::abs(transform.a * transform.d - transform.b * transform.c) < 1e-8f;
    return color.a >= Faintest && !box.IsEmpty() && !isFlat && (m_ToFrame * transform).Apply(box).Overlaps(m_Clip);
}

// Rounded up, so that neighbours whose corners snap to pixels may overlap but never part.
Vec2 Recorder::PixelsOf(Vec2 size, float magnification) const {
    const auto pixels = [&](float length) {
        // The small allowance keeps arithmetic errors from costing a pixel: 10.003 stays 10, while
        // 10.2 becomes 11. At least one pixel remains, so later divisions by the size are sound.
        return std::max(1.f, std::ceil(length * m_PixelsPerUnit * magnification - RoundingError));
    };
    return {pixels(size.x), pixels(size.y)};
}

// A bitmap one step too large still scales down smoothly, so one that is at hand saves rasterising.
float Recorder::MagnificationFor(const Picture& picture, Vec2 size, const Affine& transform, bool isGrey) const {
    const float fitting = SteppedMagnification(transform);
    // The fitting size is preferred, then the next larger. With neither at hand the fitting one is
    // returned, and that is what DrawPicture goes on to want.
    if (m_Atlas.Has(picture, PixelsOf(size, fitting), isGrey)) return fitting;
    const float larger = fitting * MagnificationStep;
    return m_Atlas.Has(picture, PixelsOf(size, larger), isGrey) ? larger : fitting;
}

Recorder::Placement Recorder::Place(const Affine& transform, const Rect& box, float magnification, bool snaps) const {
    // The whole box measured in bitmap pixels, which for slices and tiles differs from the size of
    // the bitmap.
    const Vec2 size = PixelsOf(box.Size(), magnification);
    const Affine toFrame = m_ToFrame * transform;
    // Without snapping, bitmap pixels are mapped to the box in its units and from there to the
    // frame.
    if (!snaps) return {toFrame * Mapping(RectOf(size), box), size};

    const Rect covered = Rounded(toFrame.Apply(box));
    const Vec2 mirroring = Mirroring(transform);
    // A mirrored axis runs backwards, so it starts at the far side: covering from 100 at a size of
    // 40, it starts at 140 and ends at 100.
    const Vec2 origin{covered.left + (mirroring.x < 0 ? size.x : 0), covered.bottom + (mirroring.y < 0 ? size.y : 0)};
    return {Affine::From(origin, mirroring), size};
}

void Recorder::AddSliced(const Atlas::Entry& entry, const Picture& picture, const Placement& placement,
                         const Paint& paint) {
    const auto [columns, rows] = picture.SliceLines(entry.size);
    const Cuts x(columns, placement.size.x);
    const Cuts y(rows, placement.size.y);
    // Cells without width or height, as at a side that has no border, are dropped by AddPiece.
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            AddPiece(entry, {x.from[column], y.from[row], x.from[column + 1], y.from[row + 1]},
                     {x.to[column], y.to[row], x.to[column + 1], y.to[row + 1]}, placement.toFrame, paint);
        }
    }
}

// Tiles start at the top left corner.
void Recorder::AddTiled(const Atlas::Entry& entry, Vec2 tileSize, const Placement& placement, const Paint& paint) {
    const Rect whole = RectOf(placement.size);
    // The clip is taken back into the box's pixels, so that only tiles which can be seen are
    // visited, however large the box.
    const Rect shown = placement.toFrame.Inverse().Apply(m_Clip).Intersection(whole);
    const float firstLeft = std::floor(shown.left / tileSize.x) * tileSize.x;
    // Rows are counted down from the top: with the top at 100, tiles of 20 and the visible part
    // starting at 70, one row is skipped and the first starts at 80.
    const float firstTop = whole.top - std::floor((whole.top - shown.top) / tileSize.y) * tileSize.y;
    for (float top = firstTop; top > shown.bottom; top -= tileSize.y) {
        for (float left = firstLeft; left < shown.right; left += tileSize.x) {
            const Rect tile{left, top - tileSize.y, left + tileSize.x, top};
            const Rect to = tile.Intersection(whole);
            // A tile that sticks out of the box is cut, and the same share of its bitmap is taken,
            // so the pattern is not squeezed. The mapping also makes up for a bitmap smaller than
            // the tile.
            AddPiece(entry, Mapping(tile, RectOf(entry.size)).Apply(to), to, placement.toFrame, paint);
        }
    }
}

// Stretches the part `from` of a bitmap over `to`, which `toFrame` then places.
void Recorder::AddPiece(const Atlas::Entry& entry, const Rect& from, const Rect& to, const Affine& toFrame,
                        const Paint& paint) {
    if (!entry.texture || from.IsEmpty() || to.IsEmpty()) return;
    // From bitmap pixels to frame pixels. Its inverse followed by the entry's own mapping gives
    // texture coordinates for any frame position, so later clipping needs no change to them.
    const Affine place = toFrame * Mapping(from, to);
    const Quad quad{.texture = entry.texture,
                    .toTexture = entry.toTexture * place.Inverse(),
                    .color = paint.color,
                    .blend = paint.adds ? Blend::Add : Blend::Over};
    // Turned pieces are not rounded to pixels in Add, so one quad is used, which has no joins. It
    // is passed as not opaque, as it may contain clear pixels.
    if (!IsUpright(place)) return Add(quad, entry.visible.Intersection(from), place, false);
    for (const Bitmap::Patch& patch : entry.patches) Add(quad, patch.area.Intersection(from), place, patch.isOpaque);
}

// Text that snaps has a magnification of 1, so its bitmaps match the frame pixel for pixel. At 8
// pixels per unit, a size of 40 would need 320 pixels: it does not snap, and its scale is held to
// 256 / 40 = 6.4.
Recorder::Lettering Recorder::LetteringOf(const TextBlock::Layout& layout, const Affine& transform) const {
    const Affine toFrame = m_ToFrame * transform;
    return {
        .toFrame = toFrame,
        // The whole text moves by whole pixels, so that its glyphs keep their distances.
        .origin = Rounded(Vec2{toFrame.tx, toFrame.ty}),
        .scale = std::min(m_PixelsPerUnit * SteppedMagnification(transform), LargestGlyphSize / layout.size),
        .snaps = KeepsSize(transform) && transform.a > 0 && transform.d > 0 &&
                 layout.size * m_PixelsPerUnit <= LargestGlyphSize,
    };
}

// Where a glyph is drawn from, and how far right of that its pen stands. A glyph that snaps keeps to whole pixels but
// for half a pixel across, which its bitmap is rasterised with.
std::pair<Affine, float> Recorder::Lettering::Place(const TextBlock::Layout::Glyph& glyph) const {
    // The glyph's bitmap is scaled back to layout units, and the text's transform then does the
    // rest, including any turn.
    if (!snaps) return {toFrame * Affine::From(glyph.pen, {1 / scale, 1 / scale}), 0};
    const Vec2 pen = origin + glyph.pen * scale;
    // A pen at 10.3 goes to 10.5, which is place 10 and shift 0.5; one at 10.8 goes to 11 and
    // shift 0. With only two shifts, a glyph needs at most two bitmaps at one size.
    const float nearestHalf = std::floor(pen.x * 2 + 0.5f) / 2;
    const Affine place = Affine::From({std::floor(nearestHalf), Rounded(pen).y});
    return {place, nearestHalf - place.tx};
}

void Recorder::AddGlyphs(const TextBlock::Layout& layout, const Lettering& lettering, Color color, bool isOutline) {
    // Skips far-off glyphs by their pens before the atlas is asked for them. The margin leaves
    // room for bitmaps that reach into the clip from a pen outside it.
    const Rect reach = m_Clip.Grown(2 * layout.size * lettering.scale);
    for (const TextBlock::Layout::Glyph& glyph : layout.glyphs) {
        const auto [place, shift] = lettering.Place(glyph);
        if (!reach.Contains(Vec2{place.tx, place.ty})) continue;
        const Atlas::Entry* entry = m_Atlas.Get(*layout.font, glyph.character, layout.size * lettering.scale,
                                                isOutline ? layout.outline * lettering.scale : 0, shift);
        if (!entry) continue;
        // A glyph's own colour replaces the text's but still fades with it; the outline ignores
        // it.
        const Paint paint{glyph.color && !isOutline ? glyph.color->Faded(color.a) : color};
        AddPiece(*entry, entry->visible, entry->visible, place, paint);
    }
}

bool Recorder::AddWhole(const TextBlock::Layout& layout, const Lettering& lettering, Color color) {
    // The squared scale turns the area from layout units into pixels.
    if (AreaOf(layout.bounds.Grown(layout.outline)) * lettering.scale * lettering.scale > LargestWholeText)
        return false;
    const float size = layout.size * lettering.scale;
    // The place is not part of what identifies the text: the origin is whole pixels and Letter
    // works relative to it, so the same bitmap fits wherever the text moves.
    const Atlas::Entry* entry =
        m_Atlas.GetText(layout.serial, size, color, [&] { return Letter(layout, lettering, color); });
    if (!entry) return false;
    // The default paint is enough, since Letter has already put the colours into the pixels.
    AddPiece(*entry, entry->visible, entry->visible, Affine::From(lettering.origin), {});
    return true;
}

// The outline and then the glyphs, each tinted and laid over what is below as the quads of its glyphs would be.
Font::Glyph Recorder::Letter(const TextBlock::Layout& layout, const Lettering& lettering, Color color) {
    struct Piece {
        // Held while further glyphs are fetched, so this depends on the atlas leaving earlier
        // bitmaps where they are.
        const Font::Glyph* glyph;
        Vec2 corner;
        Color tint;
    };
    std::vector<Piece> pieces;
    Rect covered;
    for (const bool isOutline : {true, false}) {
        if (isOutline && layout.outline <= 0) continue;
        for (const TextBlock::Layout::Glyph& glyph : layout.glyphs) {
            const auto [place, shift] = lettering.Place(glyph);
            const Font::Glyph& bitmap = m_Atlas.GlyphOf(*layout.font, glyph.character, layout.size * lettering.scale,
                                                        isOutline ? layout.outline * lettering.scale : 0, shift);
            // Characters without pixels must not widen the covered area.
            if (bitmap.bitmap.pixels.empty()) continue;
            const Vec2 corner = Vec2{place.tx, place.ty} - lettering.origin + bitmap.corner;
            const Rect area{corner.x, corner.y, corner.x + bitmap.bitmap.width, corner.y + bitmap.bitmap.height};
            covered = pieces.empty() ? area : covered.Union(area);
            pieces.push_back({&bitmap, corner, isOutline ? layout.outlineColor : glyph.color.value_or(color)});
        }
    }

    Font::Glyph text{Bitmap(static_cast<int>(covered.Width()), static_cast<int>(covered.Height())),
                     {covered.left, covered.bottom}};
    for (const Piece& piece : pieces) {
        const Bitmap& from = piece.glyph->bitmap;
        const int left = static_cast<int>(piece.corner.x - covered.left);
        // Rows count from the top while corners are at the bottom: with the covered top at 20 and
        // a glyph of height 10 at 5, it starts in row 5.
        const int top = static_cast<int>(covered.top - piece.corner.y) - from.height;
        const auto byte = [&](float channel) { return static_cast<int>(channel * piece.tint.a * 255 + 0.5f); };
        // The colours are multiplied by the tint's alpha, and the fourth number is that alpha
        // itself.
        const int tint[4] = {byte(piece.tint.r), byte(piece.tint.g), byte(piece.tint.b), byte(1)};
        for (int y = 0; y < from.height; ++y) {
            for (int x = 0; x < from.width; ++x) {
                const Bitmap::Pixel& cover = from.At(x, y);
                if (cover.a == 0) continue;
                Bitmap::Pixel& to = text.bitmap.At(left + x, top + y);
                const std::array<int, 4> source{cover.r * tint[0], cover.g * tint[1], cover.b * tint[2],
                                                cover.a * tint[3]};
                // Products of two bytes run to 255 * 255, so this is the share of what lies below
                // that remains visible.
                const int kept = 255 * 255 - source[3];
                const auto over = [&](int added, uint8_t below) {
                    // Adding half the divisor rounds to the nearest. A cover of 128 in opaque
                    // white over white gives exactly 255 again, and the largest sum, about 16.6
                    // million, fits an int.
                    return static_cast<uint8_t>((added * 255 + below * kept + 255 * 255 / 2) / (255 * 255));
                };
                to = {over(source[0], to.r), over(source[1], to.g), over(source[2], to.b), over(source[3], to.a)};
            }
        }
    }
    return text;
}

void Recorder::Add(Quad quad, const Rect& rect, const Affine& toFrame, bool isOpaque) {
    if (rect.IsEmpty()) return;
    quad.isTurned = !IsUpright(toFrame);
    quad.area = toFrame.Apply(rect);
    if (quad.isTurned) {
        // The corners stay exact and unclipped; the area becomes the box around them cut to the
        // clip, and QuadBatcher cuts the polygon to it when drawing.
        std::ranges::transform(CornersOf(rect), quad.corners.begin(), [&](Vec2 at) { return toFrame.Apply(at); });
    } else {
        // These are the pixels that it would fill anyway, and whole numbers meet without cracks.
        // An edge through the very middle of pixels takes them, whichever way arithmetic has erred.
        quad.area = Rounded(quad.area.Grown(RoundingError));
    }
    quad.area = quad.area.Intersection(m_Clip);
    if (quad.area.IsEmpty()) return;
    // Only a quad that fills its area with full alpha may replace what is below, because
    // RemoveHidden then discards that. After clipping, 100 by 80 pixels are just enough.
    if (isOpaque && !quad.isTurned && quad.blend == Blend::Over && quad.color.a >= 1 &&
        AreaOf(quad.area) >= SmallestOpaqueArea) {
        quad.blend = Blend::Replace;
    }
    m_Quads->push_back(quad);
}
