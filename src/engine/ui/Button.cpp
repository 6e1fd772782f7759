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
    attributes.Read("sinks", m_Sinks);
}

Signal* Button::FindSignal(std::string_view name) {
    if (name == "click") return &m_Clicked;
    if (name == "press") return &m_Pressed;
    if (name == "release") return &m_Released;
    return nullptr;
}

void Button::Adjust(DrawState& state) const {
    if (!m_IsEnabled) state.paint.grey = true;
    if (!m_IsDown || !m_Sinks) return;
    const float scale = 1 - 2 * SinkInset / std::max({Size().x, Size().y, SmallestTarget.x});
    state.transform = state.transform * Affine::From({0, -SinkDepth}, {scale, scale});
}

Rect Button::TouchBounds() const {
    return Bounds().Union(Rect::Around(Bounds().Centre(), SmallestTarget));
}

void Button::OnPress(Vec2) {
    if (m_IsEnabled && !std::exchange(m_IsDown, true)) m_Pressed.Emit();
}

void Button::OnRelease() {
    if (std::exchange(m_IsDown, false)) m_Released.Emit();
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
    if (!isOn || m_Group.empty()) return;

    for (const auto& sibling : GetNode().Parent()->Children()) {
        Toggle* other = sibling->Get<Toggle>();
        if (other && other != this && other->m_Group == m_Group) other->SetOn(false);
    }
}

void Toggle::OnClick() {
    if (IsEnabled()) SetOn(!m_IsOn || !m_Group.empty());
    Button::OnClick();
}
