#pragma once

#include <optional>
#include <vector>

#include "engine/base/InputEvent.h"
#include "engine/draw/Sdl.h"

// Turns SDL's events into the engine's.
class EventReader {
public:
    // `toScreen` takes the window's coordinates to screen units.
    std::vector<InputEvent> Poll(Vec2 windowSize, const Affine& toScreen);

private:
    void Read(const SDL_Event& event);
    void ReadWindow(const SDL_WindowEvent& event);
    void ReadMouseButton(const SDL_MouseButtonEvent& event);
    void ReadFinger(const SDL_TouchFingerEvent& event);
    void ReadKey(const SDL_KeyboardEvent& event);
    void CancelPointers();
    void AddPointer(InputEvent::Kind kind, int pointer, Vec2 inWindow);
    void AddText(InputEvent::Kind kind, const char* text);
    void SetPaused(bool isPaused);

    std::vector<InputEvent> m_Events;
    Vec2 m_WindowSize;
    Affine m_ToScreen;
    // A finger's number is its place here.
    std::vector<std::optional<SDL_FingerID>> m_Fingers;
    bool m_IsMouseDown = false;
    bool m_IsPaused = false;
};
