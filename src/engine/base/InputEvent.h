#pragma once

#include <string>

#include "engine/base/Geometry.h"

// W, A, S and D are places on the keyboard, whatever its layout prints on them.
enum class Key { Back, W, A, S, D, Enter, Backspace, Delete, Left, Right, Home, End };

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,  // Let go where the game cannot see, as once its window has lost the focus: it clicks nothing.
        Wheel,
        KeyDown,
        KeyUp,
        Text,         // Typed, committed by the input method, or pasted.
        Composition,  // What the input method has so far; empty when it gives up.
        Pause,
        Resume,
        Quit,
    };
    static constexpr int Mouse = -1;

    Kind kind = Kind::Quit;
    int pointer = Mouse;  // A finger's number, from 0.
    Vec2 position;        // In screen units; also of the wheel.
    float notches = 0;    // Positive when the wheel turns away from the player.
    Key key = Key::Back;
    bool isRepeat = false;
    std::string text;
};
