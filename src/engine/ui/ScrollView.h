#pragma once

#include "engine/ui/Panel.h"

// A window onto something taller: the widget of its first child, which it moves up and down.
class ScrollView : public Panel {
public:
    ScrollView() { m_Clips = true; }

    // How far the content's top lies above the view's.
    float Offset() const { return m_Offset; }
    // 0 is the top and 1 the bottom.
    void ScrollTo(float fraction);
    // Scrolls no further than it must.
    void Reveal(const Rect& screenBounds);

    // For the input. Catch tells whether the content was gliding.
    bool Catch();
    void Drag(float distance);
    void LetGo() { m_IsHeld = false; }
    void TurnWheel(float notches);

    void Configure(Attributes& attributes) override;
    void Awake() override { SetOffset(0); }
    void Update() override;
    void Draw(Canvas& canvas, const DrawState& state) override;
    bool TakesTouches() const override { return true; }
    bool WorksByTouch() const override { return true; }

private:
    bool IsStepped() const override { return true; }
    Widget* Content() const;
    float Range() const;
    void SetOffset(float offset);

    const Picture* m_Track = nullptr;
    const Picture* m_Thumb = nullptr;
    float m_Offset = 0;
    float m_Speed = 0;
    float m_DraggedThisFrame = 0;
    bool m_IsHeld = false;
};
