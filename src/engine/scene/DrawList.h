#pragma once

#include <vector>

#include "engine/ui/Widget.h"

// The showing widgets of a subtree, back to front: by sorting order, then by depth, then as the tree has them.
// It is a snapshot; make a new one after the scene has changed.
class DrawList {
public:
    struct Item {
        Widget* widget;
        DrawState state;

        Rect ScreenBounds() const { return state.transform.Apply(widget->Bounds()); }
    };

    enum class Scope {
        InView,
        All,  // Also what is scrolled away or off the screen.
    };

    explicit DrawList(Node& root, Scope scope = Scope::InView);

    const std::vector<Item>& Items() const { return m_Items; }
    void Draw(Canvas& canvas, bool isBlurOn) const;
    // The frontmost widget that takes a touch at that point of the screen.
    Widget* WidgetAt(Vec2 point) const;

private:
    void Collect(Node& node, DrawState state);

    Scope m_Scope;
    std::vector<Item> m_Items;
};
