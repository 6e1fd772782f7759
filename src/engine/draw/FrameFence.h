#pragma once

#include <memory>

#include "engine/draw/Sdl.h"

// Lets the driver finish a frame while the next one is made, as a phone's does: each frame waits only for the one
// before it. This needs OpenGL's fences; without them, Make gives null and each frame must be waited for whole.
class FrameFence {
public:
    static std::unique_ptr<FrameFence> Make(SDL_Window* window, SDL_Renderer* renderer);
    FrameFence(const FrameFence&) = delete;
    ~FrameFence();

    // Hands in the frame whose commands the renderer holds, and waits until the frame before it is done.
    void EndFrame();

private:
    struct Calls;

    FrameFence(SDL_Window* window, SDL_Renderer* renderer, SDL_GLContext context, std::unique_ptr<Calls> calls);
    void MakeCurrent() const;
    void WaitForPending();

    SDL_Window* m_Window;
    SDL_Renderer* m_Renderer;
    SDL_GLContext m_Context;
    std::unique_ptr<Calls> m_Calls;
    void* m_Pending = nullptr;  // The fence of the frame in flight.
};
