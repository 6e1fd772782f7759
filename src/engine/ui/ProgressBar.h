#pragma once

#include "engine/ui/Sprite.h"

// A picture that fills a fraction of its box, in front of an optional one that fills all of it.
class ProgressBar : public Sprite {
public:
    float Value() const { return m_Value; }
    // Kept within 0 to 1; NaN counts as 0.
    virtual void SetValue(float value);

    void Configure(Attributes& attributes) override;
    void Draw(Canvas& canvas, const DrawState& state) override;

private:
    enum class Direction { Right, Left, Up };

    const Picture* m_Back = nullptr;
    float m_Inset = 0;
    Direction m_Direction = Direction::Right;
    float m_Value = 0;
};

// A bar that the player drags. Its "change" handler runs whenever the value changes, by hand or by SetValue.
class Slider : public ProgressBar {
public:
    // With two steps or more, the value is one of that many evenly spaced ones.
    int Steps() const { return m_Steps; }
    void SetSteps(int steps) { m_Steps = steps; }
    void SetValue(float value) override;

    void Configure(Attributes& attributes) override;
    Signal* FindSignal(std::string_view name) override { return name == "change" ? &m_Changed : nullptr; }
    void Draw(Canvas& canvas, const DrawState& state) override;
    Rect TouchBounds() const override;
    bool TakesTouches() const override { return true; }
    bool WorksByTouch() const override { return true; }
    bool KeepsDrags() const override { return true; }
    void OnPress(Vec2 screenPoint) override { OnDrag(screenPoint); }
    void OnDrag(Vec2 screenPoint) override;

private:
    Signal m_Changed;
    const Picture* m_Knob = nullptr;
    int m_Steps = 0;
};
