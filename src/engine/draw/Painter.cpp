#include "engine/draw/Painter.h"

namespace {

constexpr Color Backdrop{0, 0, 0, 1};
// Textures may take the memory of so many frames, or of so many screens when the frame is smaller.
constexpr float BudgetInFrames = 16;
// While no quad of this share of the frame changes, a blur is shown for so many frames: it hides small steps. Once it
// has held still, what it is made of is not even drawn until it is made again, unless the scene names other contents.
constexpr float SceneryShare = 1 / 20.f;
constexpr int BlurLifetime = 3;
// Behind an opaque quad of this share of the frame, only as much is blurred as can seep out around its edges, which is
// this fraction of the frame's width.
constexpr float WindowShare = 1 / 5.f;
constexpr float BlurReach = 1 / 20.f;

// Takes the frame to a render target's rectangle.
Affine ToTarget(const Rect& frame, Vec2 corner, Vec2 size) {
    return Affine::From({corner.x, corner.y + size.y}, {size.x / frame.Width(), -size.y / frame.Height()});
}

// Fills the frame with a whole render target.
Quad Showing(SDL_Texture* texture, const Rect& frame) {
    return {frame, texture, ToTarget(frame, {}, {1, 1}), {}, Blend::Replace};
}

Quad BackdropOf(const Rect& frame) {
    return {.area = frame, .color = Backdrop, .blend = Blend::Replace};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer)
    : m_Renderer(renderer),
      m_Atlas(renderer),
      m_Batcher(renderer),
      m_Reduced(MakeTarget(4)),
      m_Softened(MakeTarget(8)),
      m_Blurred(MakeTarget(8)) {}

void Painter::Paint(const Display::Drawing& draw, const Rect& area, SDL_Texture* target, const SDL_Rect& viewport) {
    const Rect frame{0, 0, float(viewport.w), float(viewport.h)};
    const float pixels = std::max(AreaOf(frame), AreaOf(ScreenRect));
    // A blur that is kept draws what it is made of only once in its lifetime, and that is still in use.
    m_Atlas.Trim(static_cast<size_t>(BudgetInFrames * pixels * sizeof(Bitmap::Pixel)), BlurLifetime);

    // A frame that shows pictures or glyphs for the first time is recorded twice: once to find them, and once they are
    // at hand. What would only lie behind opaque quads is neither rasterised nor drawn.
    bool hasRasterised = false;
    const auto record = [&](std::optional<uint64_t> kept) {
        for (int pass = 0; pass < 2; ++pass) {
            Recorder recorder(m_Atlas, m_Recording, area, frame.Size(), kept);
            draw(recorder);
            recorder.UnwantHidden(BlurReach * frame.Width());
            if (!m_Atlas.RasteriseWanted()) break;
            hasRasterised = true;
        }
    };
    // A frame that is captured shows what is, without lag.
    const bool mayLag = target == nullptr;
    record(mayLag && m_IsBlurStill && m_BlurAge < BlurLifetime ? m_BlurredContents : std::nullopt);
    // What is laid over the blurred contents, and shows as they are blurred, must not have changed.
    if (m_Recording.keepsBlur && OverlayOf(frame) != m_BlurredOverlay) record(std::nullopt);

    std::vector<Quad>& quads = m_Recording.sharp;
    const bool isBlurred = m_Recording.blurredContents.has_value();
    if (!isBlurred) {
        m_BlurAge = BlurLifetime;
        m_IsBlurStill = false;
    } else if (m_Recording.keepsBlur) {
        ++m_BlurAge;
    } else {
        Blur(frame, mayLag);
    }
    quads.insert(quads.begin(), isBlurred ? Showing(m_Blurred.texture.get(), frame) : BackdropOf(frame));
    RemoveHidden(quads);
    GatherAlike(quads);

    SDL_SetRenderTarget(m_Renderer, target);
    m_Batcher.Draw(quads, ToTarget(frame, {float(viewport.x), float(viewport.y)}, frame.Size()));
    if (!hasRasterised) m_Atlas.PrepareSpare();
}

Painter::Target Painter::MakeTarget(int divisor) const {
    const int width = int(ScreenSize.x) / divisor;
    const int height = int(ScreenSize.y) / divisor;
    SDL_Texture* texture =
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    return {SdlPtr<SDL_Texture>(texture), {float(width), float(height)}};
}

// The veils over the blurred contents, and what covers them but for the edges.
std::vector<Quad> Painter::OverlayOf(const Rect& frame) const {
    std::vector<Quad> overlay = m_Recording.veils;
    for (const Quad& cover : m_Recording.sharp) {
        if (cover.blend != Blend::Replace || AreaOf(cover.area) < WindowShare * AreaOf(frame)) continue;
        overlay.push_back(BackdropOf(cover.area.Grown(-BlurReach * frame.Width())));
    }
    return overlay;
}

void Painter::Blur(const Rect& frame, bool mayLag) {
    std::vector<Quad>& quads = m_Recording.blurred;
    std::vector<Quad> overlay = OverlayOf(frame);
    quads.insert(quads.begin(), BackdropOf(frame));
    quads.insert(quads.end(), overlay.begin(), overlay.end());
    std::vector<Quad> scenery;
    std::ranges::copy_if(quads, std::back_inserter(scenery),
                         [&](const Quad& quad) { return AreaOf(quad.area) >= SceneryShare * AreaOf(frame); });
    m_IsBlurStill = mayLag && scenery == m_BlurredScenery && m_Recording.blurredContents == m_BlurredContents;
    if (m_IsBlurStill && m_BlurAge++ < BlurLifetime) return;
    m_BlurredScenery = std::move(scenery);
    m_BlurredContents = m_Recording.blurredContents;
    m_BlurredOverlay = std::move(overlay);
    m_BlurAge = 1;
    RemoveHidden(quads);
    GatherAlike(quads);

    SDL_SetRenderTarget(m_Renderer, m_Reduced.texture.get());
    m_Batcher.Draw(quads, ToTarget(frame, {}, m_Reduced.size));
    Soften(m_Reduced, m_Softened, 1);
    Soften(m_Softened, m_Blurred, 0.5f);
}

// The mean of four copies, each moved diagonally by `spread` of the source's pixels.
void Painter::Soften(const Target& from, const Target& to, float spread) {
    const Rect frame{0, 0, from.size.x, from.size.y};
    std::vector<Quad> copies;
    for (const Vec2 offset : CornersOf(Rect{}.Grown(spread))) {
        Quad copy = Showing(from.texture.get(), frame);
        copy.toTexture = copy.toTexture * Affine::From(offset);
        copy.area = frame.Intersection(Affine::From(offset * -1).Apply(frame));
        copy.color.a = 1.f / (copies.size() + 1);
        copy.blend = Blend::Over;
        copies.push_back(copy);
    }
    // The moved copies leave the edges bare.
    copies.insert(copies.begin(), Showing(from.texture.get(), frame));
    SDL_SetRenderTarget(m_Renderer, to.texture.get());
    m_Batcher.Draw(copies, ToTarget(frame, {}, to.size));
}
