#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Sdl.h"

enum class Blend { Replace, Over, Add };

// One piece of a frame. Lengths are pixels, from the bottom left corner of the frame.
struct Quad {
    Rect area;  // All of an upright quad, and what a turned one is cut to.
    SDL_Texture* texture = nullptr;
    Affine toTexture;
    Color color;
    Blend blend = Blend::Over;
    bool isTurned = false;
    std::array<Vec2, 4> corners;  // Only of a turned one.

    bool operator==(const Quad&) const = default;
};

// False for SDL's software renderer, which must be given colours that are not multiplied by their alpha.
bool BlendsPremultiplied(SDL_Renderer* renderer);

// Takes out of the quads, which run from back to front, what opaque ones in front of them cover.
void RemoveHidden(std::vector<Quad>& quads);

// Whether the opaque ones among quads in front of an area cover all of it.
bool IsHidden(const Rect& area, std::span<const Quad> inFront);

// Moves quads forward to an earlier one of the same texture and blend, past those that they do not overlap, so that
// the frame needs fewer batches. What overlaps keeps its order, so the frame looks the same.
void GatherAlike(std::vector<Quad>& quads);

// Hands quads to the renderer in as few batches as their order allows.
class QuadBatcher {
public:
    explicit QuadBatcher(SDL_Renderer* renderer);

    // `toTarget` takes the quads' pixels to those of the current render target, which count from the top.
    void Draw(std::span<const Quad> quads, const Affine& toTarget);

private:
    SDL_BlendMode ModeOf(Blend blend) const;
    SDL_Color ColorOf(const Quad& quad) const;
    void AddPolygon(const Quad& quad, std::span<const Vec2> corners, const Affine& toTarget);
    void Flush();

    SDL_Renderer* m_Renderer;
    bool m_IsPremultiplied;
    SDL_Texture* m_Texture = nullptr;
    SDL_BlendMode m_Mode = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
};

float AreaOf(const Rect& rect);

// Counter-clockwise from the bottom left.
std::array<Vec2, 4> CornersOf(const Rect& rect);
