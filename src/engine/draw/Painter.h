#pragma once

#include "engine/draw/Display.h"
#include "engine/draw/Recorder.h"

// Draws frames with one renderer: records them, leaves out what is hidden, blurs, and sends the rest in batches.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);

    // Fills `viewport` of the target, or of the window when there is none, with `area` of the plane.
    void Paint(const Display::Drawing& draw, const Rect& area, SDL_Texture* target, const SDL_Rect& viewport);

private:
    struct Target {
        SdlPtr<SDL_Texture> texture;
        Vec2 size;
    };

    Target MakeTarget(int divisor) const;
    std::vector<Quad> OverlayOf(const Rect& frame) const;
    void Blur(const Rect& frame, bool mayLag);
    void Soften(const Target& from, const Target& to, float spread);

    SDL_Renderer* m_Renderer;
    Atlas m_Atlas;
    QuadBatcher m_Batcher;
    Recording m_Recording;
    // The blur's three steps, each much smaller than the screen.
    Target m_Reduced;
    Target m_Softened;
    Target m_Blurred;
    // What the blur was last made of: the contents that the scene named, what lay over them and the large quads of
    // both; how many frames have shown it, and whether it was made of the same as the one before.
    std::vector<Quad> m_BlurredScenery;
    std::optional<uint64_t> m_BlurredContents;
    std::vector<Quad> m_BlurredOverlay;
    int m_BlurAge = 0;
    bool m_IsBlurStill = false;
};
