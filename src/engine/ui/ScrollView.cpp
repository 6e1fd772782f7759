/*
 * Moves the widget of the first child up and down, and draws an optional scrollbar. Scrolling goes
 * through SetOffset, which clamps the offset and places the content. While held, Update turns the
 * distance gathered by Drag into a speed; after LetGo the content glides on at that speed until
 * friction or an end stops it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/layout/Attributes.h"

namespace {

constexpr float Friction = 3.5f;  // The speed falls by the factor e this many times a second.
constexpr float RestingSpeed = 20;
constexpr float GlidingSpeed = 150;
constexpr float WheelStep = 110;
constexpr float ShortestThumb = 48;

}  // namespace

Widget* ScrollView::Content() const {
    const auto& children = GetNode().Children();
    return children.empty() ? nullptr : children.front()->GetWidget();
}

float ScrollView::Range() const {
    return Content() ? std::max(0.f, Content()->Size().y - Size().y) : 0;
}

void ScrollView::SetOffset(float offset) {
    m_Offset = std::clamp(offset, 0.f, Range());
    if (m_Offset != offset) m_Speed = 0;
    // y grows upwards: offset 0 puts the two tops level, and a larger one lifts the content.
    if (Widget* content = Content()) content->GetNode().SetY(Bounds().top - content->Bounds().top + m_Offset);
}

void ScrollView::ScrollTo(float fraction) {
    m_Speed = 0;
    SetOffset(fraction * Range());
}

void ScrollView::Reveal(const Rect& screenBounds) {
    const Rect wanted = GetNode().WorldTransform().Inverse().Apply(screenBounds);
    m_Speed = 0;
    // With the view's bottom at -200 and the target's at -260, the offset grows by 60; a target
    // already in view changes nothing.
    SetOffset(m_Offset + std::max(0.f, Bounds().bottom - wanted.bottom) - std::max(0.f, wanted.top - Bounds().top));
}

bool ScrollView::Catch() {
    m_IsHeld = true;
    return std::abs(std::exchange(m_Speed, 0)) > GlidingSpeed;
}

void ScrollView::Drag(float distance) {
    m_DraggedThisFrame += distance;
    SetOffset(m_Offset + distance);
}

void ScrollView::TurnWheel(float notches) {
    m_Speed = 0;
    SetOffset(m_Offset - notches * WheelStep);
}

void ScrollView::Update() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(m_DraggedThisFrame, 0);
    // Holding still counts as a drag of 0, which halves the speed each frame, so a pause before
    // letting go ends the throw.
    if (m_IsHeld || dragged != 0) {
        // The mean of the last few frames is the speed that the list is thrown with.
        if (seconds > 0) m_Speed = Lerp(m_Speed, dragged / seconds, 0.5f);
        return;
    }
    m_Speed = std::abs(m_Speed) < RestingSpeed ? 0 : m_Speed * std::exp(-Friction * seconds);
    // Runs at speed 0 too, so the offset is clamped again when the content has grown shorter.
    SetOffset(m_Offset + m_Speed * seconds);
}

void ScrollView::Configure(Attributes& attributes) {
    Panel::Configure(attributes);
    attributes.Read("track", m_Track);
    attributes.Read("thumb", m_Thumb);
}

void ScrollView::Draw(Canvas& canvas, const DrawState& state) {
    const float range = Range();
    if (!m_Thumb || range <= 0) return;

    Rect bar = Bounds();
    bar.left = bar.right - m_Thumb->size.x;
    if (m_Track) canvas.DrawPicture(*m_Track, state.transform, bar, Fill::Sliced, state.paint);

    // A view of 400 with a range of 400 gets a thumb of 400 * 400 / 800 = 200.
    const float length = std::max(ShortestThumb, bar.Height() * bar.Height() / (bar.Height() + range));
    // The height is still the full track's here, so the top must move before the bottom is set.
    bar.top -= (bar.Height() - length) * m_Offset / range;
    bar.bottom = bar.top - length;
    canvas.DrawPicture(*m_Thumb, state.transform, bar, Fill::Sliced, state.paint);
}
