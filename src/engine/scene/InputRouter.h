#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "engine/base/InputEvent.h"
#include "engine/scene/Handle.h"

class Node;
class ScrollView;
class TextInput;
class Widget;

// Takes touches to the widgets under them and typing to the input that has the focus, and keeps the keys' state.
class InputRouter {
public:
    explicit InputRouter(Node& root) : m_Root(root) {}

    // No key but Back counts while the player is typing.
    bool IsKeyHeld(Key key) const;
    bool WasKeyPressed(Key key) const { return m_PressedKeys.contains(key); }

    // The pointer whose event is being handled, or was handled last, and where it was then.
    int CurrentPointer() const { return m_CurrentPointer; }
    Vec2 CurrentPosition() const { return m_CurrentPosition; }
    // Nothing once that pointer is up.
    std::optional<Vec2> PositionOf(int pointer) const;

    TextInput* Focus() const;
    void SetFocus(TextInput* input);

    // The widget that a touch at this point would reach.
    Widget* WidgetAt(Vec2 point) const;

    // For the scene.
    void BeginFrame() { m_PressedKeys.clear(); }
    void Dispatch(const InputEvent& event);
    void ReleaseAll();

private:
    struct Touch {
        Vec2 start;
        Vec2 position;
        Handle<Widget> target;
        Handle<ScrollView> scrollView;
        bool isScrolling = false;
    };

    // Whether a finger that comes down on this widget finds it, or the controls, held by another.
    bool IsHeldByAnother(const Widget* target) const;
    void Press(int pointer, Vec2 position);
    void Move(int pointer, Vec2 position);
    void Release(int pointer, std::optional<Vec2> position);
    void PressKey(const InputEvent& event);

    Node& m_Root;
    std::map<int, Touch> m_Touches;
    int m_CurrentPointer = InputEvent::Mouse;
    Vec2 m_CurrentPosition;
    std::set<Key> m_HeldKeys;
    std::set<Key> m_PressedKeys;
    Handle<TextInput> m_Focus;
    // The draft that the input which lost the focus took as typed, and when.
    std::string m_Committed;
    int64_t m_CommitFrame = 0;
};
