/*
 * Marks the end of each frame's commands with an OpenGL fence and waits on the fence of the frame
 * before. Make looks up the calls at run time and refuses if one is lacking. m_Pending carries the
 * fence from one EndFrame to the next, and the destructor waits for the last one.
 */
#include "engine/draw/FrameFence.h"

#include <SDL_opengl.h>

#include <string_view>

struct FrameFence::Calls {
    PFNGLFENCESYNCPROC fence;
    PFNGLCLIENTWAITSYNCPROC wait;
    PFNGLDELETESYNCPROC remove;
    void(APIENTRY* flush)();
};

std::unique_ptr<FrameFence> FrameFence::Make(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // With any other of SDL's renderers, the current context would not be the one that draws the
    // frames.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
    // The renderer leaves its context current once it is made.
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (!context || !SDL_GL_ExtensionSupported("GL_ARB_sync")) return nullptr;
    auto calls = std::make_unique<Calls>(Calls{
        .fence = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync")),
        .wait = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync")),
        .remove = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync")),
        .flush = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFlush")),
    });
    if (!calls->fence || !calls->wait || !calls->remove || !calls->flush) return nullptr;
    return std::unique_ptr<FrameFence>(new FrameFence(window, renderer, context, std::move(calls)));
}

FrameFence::FrameFence(SDL_Window* window, SDL_Renderer* renderer, SDL_GLContext context, std::unique_ptr<Calls> calls)
    : m_Window(window), m_Renderer(renderer), m_Context(context), m_Calls(std::move(calls)) {}

// Needs the window and the context still alive, so this must go before the renderer does.
FrameFence::~FrameFence() {
    MakeCurrent();
    WaitForPending();
}

void FrameFence::EndFrame() {
    // SDL holds drawing commands back in a batch. Unflushed, they would come after the fence,
    // which would then signal too early.
    SDL_RenderFlush(m_Renderer);
    MakeCurrent();
    GLsync done = m_Calls->fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Starts the driver on the frame, which it would otherwise leave until something waited for it.
    m_Calls->flush();
    // Waits only after the new frame is handed in, so the driver has work meanwhile: handing in
    // frame 3 waits for frame 2. The first frame finds nothing pending.
    WaitForPending();
    m_Pending = done;
}

// The renderer makes its context current whenever it draws, but another renderer may have drawn since.
void FrameFence::MakeCurrent() const {
    if (SDL_GL_GetCurrentContext() != m_Context) SDL_GL_MakeCurrent(m_Window, m_Context);
}

void FrameFence::WaitForPending() {
    if (!m_Pending) return;
    const auto pending = static_cast<GLsync>(m_Pending);
    m_Calls->wait(pending, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    m_Calls->remove(pending);
    m_Pending = nullptr;
}
