/*
 * Ties SDL's handles and subsystems to the lifetime of C++ objects, so that leaving a scope gives
 * them back.
 */
#pragma once

#include <SDL.h>

#include <memory>

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class Object>
using SdlPtr = std::unique_ptr<Object, SdlDeleter>;

// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    // SDL counts the starts of a subsystem, so the destructor must quit once for a start that
    // succeeded and not at all for one that failed.
    explicit SdlSubsystem(Uint32 flag) : m_Flag(flag), m_IsRunning(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (m_IsRunning) SDL_QuitSubSystem(m_Flag);
    }

    bool IsRunning() const { return m_IsRunning; }

private:
    Uint32 m_Flag;
    bool m_IsRunning;
};
