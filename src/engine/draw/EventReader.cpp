/*
 * Drains SDL's queue once per Poll and gives back what it held as the engine's events, in the
 * order SDL reported them. Poll stores the window's size and transform first, since the pointer
 * events read after that are converted with them. Read then passes each event to the method for
 * its type, which appends to m_Events. The fingers, the mouse button and the paused state outlast
 * a Poll, so that a lost focus can cancel what is still held and a repeated pause makes no second
 * event.
 */
#include "engine/draw/EventReader.h"

#include <utility>

namespace {

using Kind = InputEvent::Kind;

// Goes by a key's place, not its letter, so W, A, S and D keep their shape under the hand on every
// keyboard layout. ReadKey drops the places that give nullopt.
std::optional<Key> KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        default: return std::nullopt;
    }
}

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

}  // namespace

std::vector<InputEvent> EventReader::Poll(Vec2 windowSize, const Affine& toScreen) {
    m_WindowSize = windowSize;
    m_ToScreen = toScreen;
    for (SDL_Event event; SDL_PollEvent(&event);) Read(event);
    // Hands over the batch and leaves m_Events empty, so no event is delivered twice.
    return std::exchange(m_Events, {});
}

void EventReader::Read(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return m_Events.push_back({Kind::Quit});
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
        case SDL_WINDOWEVENT: return ReadWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ReadMouseButton(event.button);
        case SDL_MOUSEMOTION:
            return AddPointer(Kind::PointerMove, InputEvent::Mouse, {float(event.motion.x), float(event.motion.y)});
        case SDL_MOUSEWHEEL:
            AddPointer(Kind::Wheel, InputEvent::Mouse, {float(event.wheel.mouseX), float(event.wheel.mouseY)});
            // AddPointer has just appended the wheel event, so it is the last one. The precise
            // count may be a fraction of a notch.
            m_Events.back().notches = event.wheel.preciseY;
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ReadFinger(event.tfinger);
        // When the window loses the focus, SDL releases the keys that are held.
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ReadKey(event.key);
        case SDL_TEXTINPUT: return AddText(Kind::Text, event.text.text);
        case SDL_TEXTEDITING: return AddText(Kind::Composition, event.edit.text);
        // A long composition comes in a buffer that the receiver must free, unlike the two above,
        // whose text lies within the event. The temporary frees it once AddText has returned.
        case SDL_TEXTEDITING_EXT: return AddText(Kind::Composition, SdlText(event.editExt.text, SDL_free).get());
    }
}

void EventReader::ReadWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return CancelPointers();
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
    }
}

void EventReader::ReadMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Kind kind = event.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp;
    // Kept for CancelPointers, which cancels the mouse only while its button is held.
    m_IsMouseDown = kind == Kind::PointerDown;
    AddPointer(kind, InputEvent::Mouse, {float(event.x), float(event.y)});
}

void EventReader::ReadFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // A finger keeps its place in m_Fingers from touch to lift, and the next one to land takes the
    // first empty place. With fingers 0 and 1 down, lifting the first and touching again gives
    // number 0 once more, while the other stays 1.
    auto finger = std::ranges::find(m_Fingers, std::optional(event.fingerId));
    if (finger == m_Fingers.end()) {
        // A move or lift without a place belongs to a touch that CancelPointers has already ended,
        // or whose start was never seen.
        if (event.type != SDL_FINGERDOWN) return;
        finger = std::ranges::find(m_Fingers, std::optional<SDL_FingerID>());
        // Growing the vector may move it, so the iterator is taken anew from emplace.
        if (finger == m_Fingers.end()) finger = m_Fingers.emplace(finger);
    }
    *finger = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                      : event.type == SDL_FINGERUP ? Kind::PointerUp
                                                   : Kind::PointerMove;
    // The place is emptied by now but not erased, so a lifted finger still has its number. SDL
    // gives touches as fractions of the window: 0.25 across a window 800 wide is 200.
    AddPointer(kind, static_cast<int>(finger - m_Fingers.begin()),
               {event.x * m_WindowSize.x, event.y * m_WindowSize.y});
}

void EventReader::ReadKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    // Paste goes by the letter, not the place, and arrives as Text just as typing does.
    if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        if (SDL_HasClipboardText()) AddText(Kind::Text, SdlText(SDL_GetClipboardText(), SDL_free).get());
    } else if (const auto key = KeyAt(event.keysym.scancode)) {
        m_Events.push_back({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = *key, .isRepeat = event.repeat != 0});
    }
}

// Once the window has lost the focus, SDL hears no more of the mouse's button, and a touch screen's fingers may be
// lifted elsewhere: left held, a drag would go on with nothing pressed.
void EventReader::CancelPointers() {
    // Clearing the flag along with the test keeps a second loss of focus from cancelling again.
    if (std::exchange(m_IsMouseDown, false)) m_Events.push_back({Kind::PointerCancel, InputEvent::Mouse});
    for (size_t finger = 0; finger < m_Fingers.size(); ++finger) {
        if (m_Fingers[finger]) m_Events.push_back({Kind::PointerCancel, static_cast<int>(finger)});
    }
    // Numbering starts again at 0, and ReadFinger ignores further moves of the old fingers until
    // they touch anew.
    m_Fingers.clear();
}

void EventReader::AddPointer(Kind kind, int pointer, Vec2 inWindow) {
    m_Events.push_back({kind, pointer, m_ToScreen.Apply(inWindow)});
}

void EventReader::AddText(Kind kind, const char* text) {
    m_Events.push_back({.kind = kind, .text = text});
}

void EventReader::SetPaused(bool isPaused) {
    // Only a change makes an event: a window that is minimised and then sent to the background
    // gives one Pause, and the first SHOWN gives no Resume.
    if (std::exchange(m_IsPaused, isPaused) != isPaused) m_Events.push_back({isPaused ? Kind::Pause : Kind::Resume});
}
