/*
 * Draws a bar filled to a fraction, and lets a Slider set that fraction by touch. A drag becomes a
 * share of the width, Slider::SetValue snaps it to a step, ProgressBar::SetValue clamps it, and
 * the signal goes out only if the stored value has changed.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/layout/Attributes.h"

namespace {

constexpr float SliderReach = 24;

}  // namespace

void ProgressBar::SetValue(float value) {
    m_Value = value > 0 ? std::min(value, 1.f) : 0;
}

void ProgressBar::Configure(Attributes& attributes) {
    Sprite::Configure(attributes);
    attributes.Read("back", m_Back);
    attributes.Read("inset", m_Inset);
    attributes.Read("value", m_Value);
    attributes.Choose("direction", m_Direction,
                      {{"right", Direction::Right}, {"left", Direction::Left}, {"up", Direction::Up}});
}

void ProgressBar::Draw(Canvas& canvas, const DrawState& state) {
    if (m_Back) canvas.DrawPicture(*m_Back, state.transform, Bounds(), Fill::Sliced, state.paint);
    Rect filled = Bounds().Grown(-m_Inset);
    switch (m_Direction) {
        // In a box from -100 to 100, a value of 0.25 moves the right edge to -50.
        case Direction::Right: filled.right = Lerp(filled.left, filled.right, m_Value); break;
        case Direction::Left: filled.left = Lerp(filled.right, filled.left, m_Value); break;
        case Direction::Up: filled.top = Lerp(filled.bottom, filled.top, m_Value); break;
    }
    DrawInto(canvas, state, filled);
}

void Slider::SetValue(float value) {
    const float before = Value();
    const auto gaps = static_cast<float>(m_Steps - 1);
    // With 5 steps there are 4 gaps, so 0.6 becomes round(2.4) / 4 = 0.5. A single step would
    // divide by zero, hence the test.
    ProgressBar::SetValue(m_Steps > 1 ? std::round(value * gaps) / gaps : value);
    // Compared after snapping, so a drag within one step stays silent.
    if (Value() != before) m_Changed.Emit();
}

void Slider::Configure(Attributes& attributes) {
    ProgressBar::Configure(attributes);
    attributes.Read("knob", m_Knob);
    attributes.Read("steps", m_Steps);
}

void Slider::Draw(Canvas& canvas, const DrawState& state) {
    ProgressBar::Draw(canvas, state);
    if (!m_Knob) return;
    // Spans the full width without the inset, as OnDrag does, so that knob and finger agree.
    const Vec2 centre{Lerp(Bounds().left, Bounds().right, Value()), Bounds().Centre().y};
    canvas.DrawPicture(*m_Knob, state.transform, Rect::Around(centre, m_Knob->size), Fill::Stretched, state.paint);
}

Rect Slider::TouchBounds() const {
    return Bounds().Grown(SliderReach);
}

void Slider::OnDrag(Vec2 screenPoint) {
    SetValue((ToLocal(screenPoint).x - Bounds().left) / Bounds().Width());
}
