#pragma once

#include "engine/ui/Sprite.h"

// Takes touches, with or without a picture. It sinks while pressed and greys while disabled, children and all.
// Every press is followed by a release, even when the button is hidden or disabled in between.
class Button : public Sprite {
public:
    enum class Sinking {
        None,
        Itself,
        // The whole parent, for a button laid over art beside it that must stay when the button is hidden.
        Parent,
    };

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

    Signal& Clicked() { return m_Clicked; }

    void Configure(Attributes& attributes) override;
    Signal* FindSignal(std::string_view name) override;
    void Adjust(DrawState& state) const override;
    Rect TouchBounds() const override;
    bool TakesTouches() const override { return true; }
    bool WorksByTouch() const override { return m_IsEnabled; }
    void OnPress(Vec2 screenPoint) override;
    void OnRelease() override;
    void OnClick() override;
    void OnDisable() override { OnRelease(); }
    // Sinks the parent while the button is held, when it is the parent that sinks.
    void SinkParent(DrawState& state) const;

private:
    Affine Sunk(Vec2 centre) const;

    Signal m_Clicked;
    Signal m_Pressed;
    Signal m_Released;
    bool m_IsEnabled = true;
    bool m_IsDown = false;
    Sinking m_Sinking = Sinking::Itself;
};

// A button that is on or off, and shows its children named "On" and "Off" to match. A click flips it before its
// handler runs. Of the sibling toggles that share a group, one at most is on, and a click does not turn that one off.
class Toggle : public Button {
public:
    bool IsOn() const { return m_IsOn; }
    // Calls no handler.
    void SetOn(bool isOn);

    void Configure(Attributes& attributes) override;
    void Awake() override { SetOn(m_IsOn); }
    void OnClick() override;

private:
    std::string m_Group;
    bool m_IsOn = false;
};
