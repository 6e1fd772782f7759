#include "lobby/field/UIJoystick.h"

void UIJoystick::Describe(Schema<UIJoystick>& schema) {
    schema.FIELD(joystickSprite).FIELD(isNormalize).FIELD(isKeyboardEmulation).HANDLER(OnPress);
}

void UIJoystick::OnPress(bool isDown) {
    const InputRouter& input = Scene::Current().Input();
    if (isDown) {
        touchId = input.CurrentPointer();
        FollowTouch(input.CurrentPosition());
    } else if (input.CurrentPointer() == touchId) {
        LetGo();
    }
}

void UIJoystick::LetGo() {
    touchId = NoTouch;
    ClearPosition();
}

void UIJoystick::Update() {
    if (isKeyboardEmulation) EmulateKeyboard();
    if (touchId == NoTouch) return;
    // The button tells of one release only, which may have been another finger's.
    const std::optional<Vec2> touch = Scene::Current().Input().PositionOf(touchId);
    if (!touch) return LetGo();
    // As with the keys, a finger that stays on the stick walks nobody while a window lies over it.
    IsWithinReach() ? FollowTouch(*touch) : ClearPosition();
}

void UIJoystick::EmulateKeyboard() {
    const auto held = [](Key key) { return Scene::Current().Input().IsKeyHeld(key) ? 1.f : 0.f; };
    Vec2 push{held(Key::D) - held(Key::A), held(Key::W) - held(Key::S)};
    // The keys stand in for a finger on the stick, so they walk nobody while a window lies over it.
    if (push != Vec2{} && !IsWithinReach()) push = {};
    if (push != Vec2{} || lastKeyboardInput != Vec2{}) ApplyMovement(push);
    lastKeyboardInput = push;
}

bool UIJoystick::IsWithinReach() const {
    const Widget* widget = GetNode().GetWidget();
    return Scene::Current().Input().WidgetAt(GetNode().WorldPosition()) == widget;
}

void UIJoystick::FollowTouch(Vec2 screenPoint) {
    ApplyMovement(GetNode().GetWidget()->ToLocal(screenPoint) / Radius());
}

void UIJoystick::ApplyMovement(Vec2 push) {
    position = isNormalize ? push / std::max(push.Length(), 1.f)
                           : Vec2{std::clamp(push.x, -1.f, 1.f), std::clamp(push.y, -1.f, 1.f)};
    joystickSprite->SetPosition({position.x * Radius(), position.y * Radius(), 0});
}
