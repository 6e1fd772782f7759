#include "engine/draw/Painter.h"

namespace {

constexpr Color Backdrop{0, 0, 0, 1};
// Textures may take the memory of so many frames, or of so many screens when the frame is smaller.
constexpr float BudgetInFrames = 22;
// How far the blur carries a colour, as a fraction of the frame's width.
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
    const float pixels = std::max(frame.Width() * frame.Height(), ScreenSize.x * ScreenSize.y);
    m_Atlas.Trim(static_cast<size_t>(BudgetInFrames * pixels * sizeof(Bitmap::Pixel)));

    Recorder recorder(m_Atlas, m_Recording, area, frame.Size());
    draw(recorder);

    std::vector<Quad>& quads = m_Recording.sharp;
    const bool isBlurred = !m_Recording.blurred.empty();
    quads.insert(quads.begin(), isBlurred ? Showing(m_Blurred.texture.get(), frame) : BackdropOf(frame));
    std::vector<Rect> covers;
    RemoveHidden(quads, covers);
    if (isBlurred && quads.front().texture == m_Blurred.texture.get()) {
        covers.pop_back();  // The blur's own.
        Blur(frame, covers);
    }

    SDL_SetRenderTarget(m_Renderer, target);
    m_Batcher.Draw(quads, ToTarget(frame, {float(viewport.x), float(viewport.y)}, frame.Size()));
}

Painter::Target Painter::MakeTarget(int divisor) const {
    const int width = int(ScreenSize.x) / divisor;
    const int height = int(ScreenSize.y) / divisor;
    SDL_Texture* texture =
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    return {SdlPtr<SDL_Texture>(texture), {float(width), float(height)}};
}

// `covers` are the opaque parts of what will lie on the blur.
void Painter::Blur(const Rect& frame, const std::vector<Rect>& covers) {
    std::vector<Rect> unseen;
    for (const Rect& cover : covers) {
        if (const Rect inner = cover.Grown(-BlurReach * frame.Width()); !inner.IsEmpty()) unseen.push_back(inner);
    }
    std::vector<Quad>& quads = m_Recording.blurred;
    quads.insert(quads.begin(), BackdropOf(frame));
    RemoveHidden(quads, unseen);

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
