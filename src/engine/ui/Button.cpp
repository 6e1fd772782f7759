/*
 * Turns touches into signals and a sunken look, and for a Toggle into an on/off state. OnPress and
 * OnRelease share m_IsDown, which pairs their signals and drives the sinking in Adjust and
 * SinkParent. A Toggle settles its own state and its group's before it passes the click on.
 */
#include "engine/ui/Button.h"

#include "engine/layout/Attributes.h"

namespace {

constexpr Vec2 SmallestTarget{64, 64};
constexpr float SinkDepth = 3;
constexpr float SinkInset = 4;

}  // namespace

void Button::Configure(Attributes& attributes) {
    Sprite::Configure(attributes);
    attributes.Read("enabled", m_IsEnabled);
    attributes.Choose("sinks", m_Sinking,
                      {{"true", Sinking::Itself}, {"false", Sinking::None}, {"parent", Sinking::Parent}});
}

Signal* Button::FindSignal(std::string_view name) {
    if (name == "click") return &m_Clicked;
    if (name == "press") return &m_Pressed;
    if (name == "release") return &m_Released;
    return nullptr;
}

// Shrunk a little towards the centre and moved down, as if pressed into the screen.
Affine Button::Sunk(Vec2 centre) const {
    // A 200 by 100 button gets 1 - 8 / 200 = 0.96. The floor of 64 keeps the scale at 0.875 or
    // more and the divisor above zero.
    const float scale = 1 - 2 * SinkInset / std::max({Size().x, Size().y, SmallestTarget.x});
    return Affine::From(centre * (1 - scale) + Vec2{0, -SinkDepth}, {scale, scale});
}

void Button::Adjust(DrawState& state) const {
    if (!m_IsEnabled) state.paint.grey = true;
    if (m_IsDown && m_Sinking == Sinking::Itself) state.transform = state.transform * Sunk({});
}

void Button::SinkParent(DrawState& state) const {
    if (m_IsDown) state.transform = state.transform * Sunk(GetNode().Position().XY());
}

Rect Button::TouchBounds() const {
    return Bounds().Union(Rect::Around(Bounds().Centre(), SmallestTarget));
}

void Button::OnPress(Vec2) {
    // A disabled button returns before the exchange, so a press that it ignores brings no release.
    if (!m_IsEnabled || std::exchange(m_IsDown, true)) return;
    if (m_Sinking == Sinking::Parent) GetNode().Parent()->SetSinkingButton(this);
    m_Pressed.Emit();
}

void Button::OnRelease() {
    if (!std::exchange(m_IsDown, false)) return;
    // Another child may have registered since, and its sinking must stay.
    if (Node* parent = GetNode().Parent(); parent->SinkingButton() == this) parent->SetSinkingButton({});
    m_Released.Emit();
}

void Button::OnClick() {
    if (m_IsEnabled) m_Clicked.Emit();
}

void Toggle::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes.Read("group", m_Group);
    attributes.Read("on", m_IsOn);
}

void Toggle::SetOn(bool isOn) {
    m_IsOn = isOn;
    if (Node* on = GetNode().FindChild("On")) on->SetActive(isOn);
    if (Node* off = GetNode().FindChild("Off")) off->SetActive(!isOn);
    // Switching off ends here, so the calls below go one level deep.
    if (!isOn || m_Group.empty()) return;

    for (const auto& sibling : GetNode().Parent()->Children()) {
        Toggle* other = sibling->Get<Toggle>();
        if (other && other != this && other->m_Group == m_Group) other->SetOn(false);
    }
}

void Toggle::OnClick() {
    // In a group this is true whatever the state, so a click on the one that is on keeps it on.
    if (IsEnabled()) SetOn(!m_IsOn || !m_Group.empty());
    Button::OnClick();
}
