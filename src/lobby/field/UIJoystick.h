#pragma once

#include "engine/Engine.h"

// The on-screen stick, which W, A, S and D also move. Its reach is half the height of its widget.
class UIJoystick : public Behaviour {
public:
    static void Describe(Schema<UIJoystick>& schema);

    void OnPress(bool isDown);

    Vec2 position;             // From -1 to 1 on each axis.
    bool isNormalize = false;  // The reach is a circle rather than a square.

private:
    static constexpr int NoTouch = -10;

    void Awake() override { GetNode().GetWidget()->SetOwnFinger(true); }
    void Update() override;
    void OnDisable() override { LetGo(); }
    void LetGo();
    void EmulateKeyboard();
    // Whether a touch on its centre would reach it.
    bool IsWithinReach() const;
    void FollowTouch(Vec2 screenPoint);
    // `push` is in reaches from the centre.
    void ApplyMovement(Vec2 push);
    void ClearPosition() { ApplyMovement({}); }
    float Radius() const { return GetNode().GetWidget()->Size().y / 2; }

    bool isKeyboardEmulation = true;
    Vec2 lastKeyboardInput;
    int touchId = NoTouch;

    Node* joystickSprite = nullptr;
};
