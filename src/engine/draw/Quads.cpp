/*
 * Thins out, reorders and submits the quads of a frame, which come as one list from back to front.
 * RemoveHidden cuts away what opaque quads in front cover, GatherAlike then brings quads of the
 * same texture and blend together, and QuadBatcher makes triangles of them and hands SDL one batch
 * for each stretch of equal texture and blend mode. Hiding relies on a Blend::Replace quad filling
 * its whole area, so such a quad must be upright. The y axis points up here, so a rectangle's top
 * is its larger y.
 */
#include "engine/draw/Quads.h"

namespace {

// Below this many pixels, drawing them twice is cheaper than one more quad.
constexpr float SmallestSaving = 2000;
// How many quads a quad may be moved past, which bounds the time that gathering takes.
constexpr int FurthestMove = 96;
// How finely an area may be cut up by the quads in front of it before it is taken to show.
constexpr size_t MostUncoveredPieces = 64;

// Composed once and then reused. The source is added as it is and what lies below is scaled by one
// minus the source's alpha, so colours must already be multiplied by their alpha.
SDL_BlendMode PremultipliedOver() {
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

// Adds the pieces of `area` of the quad that the covers leave.
void AddUncovered(const Quad& quad, const Rect& area, std::span<const Rect> covers, std::vector<Quad>& pieces) {
    if (area.IsEmpty()) return;
    for (size_t i = 0; i < covers.size(); ++i) {
        // Tested before the size limit, so a quad that one cover hides entirely goes however small
        // or turned it is.
        if (covers[i].Contains(area)) return;
        const Rect hidden = covers[i].Intersection(area);
        // A turned quad is never cut here: it stays whole or goes whole. A cover that misses the
        // area hides 0 pixels and is passed over too.
        if (quad.isTurned || AreaOf(hidden) < SmallestSaving) continue;
        // Strips above and below run the full width, those at the sides only beside the hidden
        // part, so none overlap. An area of 100 by 100 hidden from 20 to 80 both ways leaves two
        // of 100 by 20 and two of 20 by 60.
        for (const Rect& rest : {Rect{area.left, hidden.top, area.right, area.top},
                                 Rect{area.left, area.bottom, area.right, hidden.bottom},
                                 Rect{area.left, hidden.bottom, hidden.left, hidden.top},
                                 Rect{hidden.right, hidden.bottom, area.right, hidden.top}}) {
            // Earlier covers hid too little of the area to matter, so only the later ones are
            // tried on what is left.
            AddUncovered(quad, rest, covers.subspan(i + 1), pieces);
        }
        return;
    }
    // Only the area changes. toTexture works from frame positions, so the picture does not shift
    // in a smaller piece.
    pieces.emplace_back(quad).area = area;
}

// The part of a convex polygon where `depth` is not negative.
std::vector<Vec2> CutPolygon(const std::vector<Vec2>& polygon, const auto& depth) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        if (depth(from) >= 0) kept.push_back(from);
        // An edge that crosses the border adds the crossing point. Depths of 3 and -1 put it 3/4
        // of the way along; as the signs differ, the divisor cannot be zero.
        if ((depth(from) >= 0) != (depth(to) >= 0)) {
            kept.push_back(Lerp(from, to, depth(from) / (depth(from) - depth(to))));
        }
    }
    return kept;
}

std::vector<Vec2> CutToArea(const Quad& quad) {
    std::vector<Vec2> polygon(quad.corners.begin(), quad.corners.end());
    polygon = CutPolygon(polygon, [&](Vec2 point) { return point.x - quad.area.left; });
    polygon = CutPolygon(polygon, [&](Vec2 point) { return quad.area.right - point.x; });
    polygon = CutPolygon(polygon, [&](Vec2 point) { return point.y - quad.area.bottom; });
    return CutPolygon(polygon, [&](Vec2 point) { return quad.area.top - point.y; });
}

// The hundredth of a pixel absorbs rounding in the turned corners, so that a quad which fits is
// not cut for nothing.
bool LiesInArea(const Quad& quad) {
    const Rect area = quad.area.Grown(0.01f);
    return std::ranges::all_of(quad.corners, [&](Vec2 corner) { return area.Contains(corner); });
}

}  // namespace

float AreaOf(const Rect& rect) {
    // Without the test, a rectangle inverted along both axes would get a positive area from two
    // negative sides.
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {{{rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}, {rect.left, rect.top}}};
}

// SDL reports failure for a composed mode that the renderer cannot do. On success the renderer's
// draw blend mode stays changed, which is harmless to Flush, as it sets the mode it needs.
bool BlendsPremultiplied(SDL_Renderer* renderer) {
    return SDL_SetRenderDrawBlendMode(renderer, PremultipliedOver()) == 0;
}

void RemoveHidden(std::vector<Quad>& quads) {
    std::vector<Rect> covers;
    std::vector<Quad> shown;
    shown.reserve(quads.size());
    // Walking from the front means that covers holds only what lies in front of the current quad.
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
        const size_t countBefore = shown.size();
        AddUncovered(*quad, quad->area, covers, shown);
        // A quad that left no piece lies under earlier covers already, so it would hide nothing
        // new.
        if (shown.size() > countBefore && quad->blend == Blend::Replace) covers.push_back(quad->area);
    }
    quads.assign(shown.rbegin(), shown.rend());
}

bool IsHidden(const Rect& area, std::span<const Quad> inFront) {
    std::vector<Rect> uncovered{area};
    for (const Quad& quad : inFront) {
        // Only opaque quads can hide. Unlike in RemoveHidden, there is no smallest size here, so
        // every sliver that still shows counts.
        if (quad.blend != Blend::Replace) continue;
        std::vector<Rect> rest;
        for (const Rect& piece : uncovered) {
            const Rect hidden = quad.area.Intersection(piece);
            if (hidden.IsEmpty()) {
                rest.push_back(piece);
                continue;
            }
            for (const Rect& part : {Rect{piece.left, hidden.top, piece.right, piece.top},
                                     Rect{piece.left, piece.bottom, piece.right, hidden.bottom},
                                     Rect{piece.left, hidden.bottom, hidden.left, hidden.top},
                                     Rect{hidden.right, hidden.bottom, piece.right, hidden.top}}) {
                if (!part.IsEmpty()) rest.push_back(part);
            }
        }
        if (rest.empty()) return true;
        // Left in so many pieces, it is taken to show.
        if (rest.size() > MostUncoveredPieces) return false;
        uncovered = std::move(rest);
    }
    return false;
}

void GatherAlike(std::vector<Quad>& quads) {
    struct Run {
        std::vector<Quad> quads;
        Rect bounds;

        bool Takes(const Quad& quad) const {
            return quads.front().texture == quad.texture && quads.front().blend == quad.blend;
        }
        void Add(const Quad& quad) {
            bounds = quads.empty() ? quad.area : bounds.Union(quad.area);
            quads.push_back(quad);
        }
    };
    std::vector<Run> runs;
    for (const Quad& quad : quads) {
        // Back over the runs that it may pass, to the last one that takes it.
        Run* taker = nullptr;
        int passed = 0;
        // The limit is checked between runs, not within one: after a run of 90 quads the next is
        // still looked at, and if that holds 50, the search ends at 140.
        for (auto run = runs.rbegin(); run != runs.rend() && passed <= FurthestMove; ++run) {
            if (run->Takes(quad)) {
                taker = &*run;
                break;
            }
            passed += static_cast<int>(run->quads.size());
            const auto overlaps = [&](const Quad& other) { return other.area.Overlaps(quad.area); };
            // The bounds spare most comparisons of single quads. A run that overlaps may still
            // take the quad, as it is appended behind that run's own, but it may not be passed.
            if (run->bounds.Overlaps(quad.area) && std::ranges::any_of(run->quads, overlaps)) break;
        }
        if (!taker) taker = &runs.emplace_back();
        taker->Add(quad);
    }
    quads.clear();
    for (const Run& run : runs) quads.insert(quads.end(), run.quads.begin(), run.quads.end());
}

QuadBatcher::QuadBatcher(SDL_Renderer* renderer)
    : m_Renderer(renderer), m_IsPremultiplied(BlendsPremultiplied(renderer)) {}

void QuadBatcher::Draw(std::span<const Quad> quads, const Affine& toTarget) {
    for (const Quad& quad : quads) {
        const SDL_BlendMode mode = ModeOf(quad.blend);
        // Must come before the two members change, because Flush draws what has been collected
        // with the old texture and mode.
        if (quad.texture != m_Texture || mode != m_Mode) Flush();
        m_Texture = quad.texture;
        m_Mode = mode;
        if (!quad.isTurned) {
            AddPolygon(quad, CornersOf(quad.area), toTarget);
        } else if (LiesInArea(quad)) {
            AddPolygon(quad, quad.corners, toTarget);
        } else {
            AddPolygon(quad, CutToArea(quad), toTarget);
        }
    }
    Flush();
}

SDL_BlendMode QuadBatcher::ModeOf(Blend blend) const {
    if (blend == Blend::Replace) return SDL_BLENDMODE_NONE;
    // Over and Add share this mode, so neighbours that differ only in that stay in one batch.
    if (m_IsPremultiplied) return PremultipliedOver();
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color QuadBatcher::ColorOf(const Quad& quad) const {
    // Clamping comes first because converting a float outside the byte's range is undefined;
    // adding a half rounds to the nearest.
    const auto byte = [](float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    const auto [r, g, b, a] = quad.color;
    if (!m_IsPremultiplied) return {byte(r), byte(g), byte(b), byte(a)};
    // A multiplied colour without alpha adds light, so adding needs no batch of its own.
    const float alpha = std::min(a, 1.f);
    // With alpha 0.5, the colour 1, 0.5, 0 becomes the bytes 128, 64, 0 and alpha 128, or alpha 0
    // when it adds.
    return {byte(r * alpha), byte(g * alpha), byte(b * alpha), byte(quad.blend == Blend::Add ? 0 : alpha)};
}

void QuadBatcher::AddPolygon(const Quad& quad, std::span<const Vec2> corners, const Affine& toTarget) {
    const int first = static_cast<int>(m_Vertices.size());
    const SDL_Color color = ColorOf(quad);
    for (const Vec2 corner : corners) {
        const Vec2 position = toTarget.Apply(corner);
        const Vec2 texel = quad.toTexture.Apply(corner);
        // SDL refuses the whole batch over one coordinate that rounding has pushed outside its texture.
        m_Vertices.push_back(
            {{position.x, position.y}, color, {std::clamp(texel.x, 0.f, 1.f), std::clamp(texel.y, 0.f, 1.f)}});
    }
    // A fan around the first corner, which needs a convex polygon: five corners give 0-1-2, 0-2-3
    // and 0-3-4. Fewer than three, as when cutting left nothing, give no triangle.
    for (int i = 2; i < std::ssize(corners); ++i) m_Indices.insert(m_Indices.end(), {first, first + i - 1, first + i});
}

void QuadBatcher::Flush() {
    if (!m_Indices.empty()) {
        // SDL takes the blend mode from the texture where there is one, and otherwise from the
        // renderer's draw state.
        if (m_Texture) {
            SDL_SetTextureBlendMode(m_Texture, m_Mode);
        } else {
            SDL_SetRenderDrawBlendMode(m_Renderer, m_Mode);
        }
        SDL_RenderGeometry(m_Renderer, m_Texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                           m_Indices.data(), static_cast<int>(m_Indices.size()));
    }
    m_Vertices.clear();
    m_Indices.clear();
}
