#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/scene/Node.h"

class Attributes;

// What a widget inherits from the nodes above it.
struct DrawState {
    Affine transform;
    Paint paint;
    Rect clip = ScreenRect;
    int order = 0;
    float depth = 0;
    bool isTouchable = true;
};

// The handlers that something a player does is bound to.
class Signal {
public:
    // `name` is "Class.Handler".
    void Connect(std::string name, std::function<void()> handler);
    void Emit() const;
    std::vector<std::string> Names() const;

private:
    std::vector<std::pair<std::string, std::function<void()>>> m_Handlers;
};

// The part of a node that is seen and touched: a box around the node's origin.
class Widget : public Component {
public:
    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    // In the node's own units.
    virtual Rect Bounds() const;
    virtual Rect TouchBounds() const { return Bounds(); }
    Vec2 ToLocal(Vec2 screenPoint) const { return GetNode().WorldTransform().Inverse().Apply(screenPoint); }
    Rect ScreenBounds() const { return GetNode().WorldTransform().Apply(Bounds()); }

    // Takes its attributes from a layout.
    virtual void Configure(Attributes& attributes);
    // The signal that a layout's attribute of that name binds, if it has one.
    virtual Signal* FindSignal(std::string_view /*name*/) { return nullptr; }

    // Changes how it and everything below it is drawn.
    virtual void Adjust(DrawState& /*state*/) const {}
    virtual void Draw(Canvas& /*canvas*/, const DrawState& /*state*/) {}

    virtual bool TakesTouches() const { return m_BlocksTouches; }
    // Whether a touch works it, rather than only keeping the touch from what lies behind.
    virtual bool WorksByTouch() const { return false; }
    // One finger at a time works the controls; a control with a finger of its own, such as a stick, works beside it.
    bool HasOwnFinger() const { return m_HasOwnFinger; }
    void SetOwnFinger(bool hasOwnFinger) { m_HasOwnFinger = hasOwnFinger; }
    // A drag that starts on it does not scroll the list around it.
    virtual bool KeepsDrags() const { return false; }
    virtual void OnPress(Vec2 /*screenPoint*/) {}
    virtual void OnDrag(Vec2 /*screenPoint*/) {}
    virtual void OnRelease() {}
    virtual void OnClick() {}

protected:
    bool IsStepped() const override { return false; }
    Paint Tinted(const DrawState& state) const;
    void SetPivot(Vec2 pivot) { m_Pivot = pivot; }

private:
    Vec2 m_Size;
    Vec2 m_Pivot{0.5f, 0.5f};  // Where in the box the origin lies, from its lower left corner.
    Color m_Color;
    bool m_BlocksTouches = false;
    bool m_HasOwnFinger = false;
};
