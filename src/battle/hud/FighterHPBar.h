#pragma once

#include "engine/Engine.h"

// The HP of a fighter on either side: the bar, a trail that follows it down, and the last gain and loss rising above
// it. A small bar may leave out every text but the level.
class FighterHPBar : public Behaviour {
public:
    static void Describe(Schema<FighterHPBar>& schema);

    void UpdateHPBar();

    Label* m_LevelLabel = nullptr;
    int m_SlotIndex = 0;

protected:
    virtual double CurHP() const = 0;
    virtual double MaxHP() const = 0;

    void Update() override;
    // Shows the HP as they are, and no change.
    void ResetHP();

    static float Fraction(double value, double maximum);
    // One frame of a trail: it sinks toward the value, and rises to it at once.
    static void Trail(ProgressBar& trail, float value);

private:
    void ShowChange(Label* label, Node* panel, std::string_view text, void (FighterHPBar::*hide)());
    void HideAddHP();
    void HideMinHP();

    // As exact as the enemy's HP, or a boss of millions would show its losses rounded to dozens.
    double m_LastHP = 0;

    ProgressBar* m_HPBar = nullptr;
    ProgressBar* m_HPBarLerp = nullptr;
    Label* m_HPLabel = nullptr;
    Label* m_AddHPLabel = nullptr;
    Label* m_MinHPLabel = nullptr;
    Node* m_AddHPPanel = nullptr;
    Node* m_MinHPPanel = nullptr;
};
