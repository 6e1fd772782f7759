#pragma once

#include <array>

#include "core/GameTypes.h"
#include "engine/Engine.h"

// One character's level and stats, with the button that turns gold into experience while it is held.
class MyCharInfoSlot : public Behaviour {
public:
    static void Describe(Schema<MyCharInfoSlot>& schema);

    void InIt();
    // Shows the character as it is now, and celebrates a level that has changed since the last time.
    void UpdateExp();
    // The same without the celebration, for levels that the other window has celebrated.
    void CatchUp();
    // Buys up to a fifth of the level, but nothing of the next, and refreshes. False when nothing could be spent.
    bool BuyExp();

    void OnPressEnchant();
    void OnReleaseEnchant();
    // One frame of the hold.
    void UpdateSelf();
    void ClickSkinBtn();

private:
    void ShowValues();
    void RememberStats();
    void OnLevelChanged();
    void StopAtMaxLevel();
    void StepHold();
    // What the next step of the hold would buy: none without gold.
    int64_t NextStep() const;
    // Greyed while a press would buy nothing; at the top level a press tells so, and it stays ready.
    void UpdateLevelUpButton();

    int m_SlotIndex = 0;
    int m_iCurLevel = 0;
    int m_iLastLevel = 0;
    int m_iLastATK = 0;
    int m_iLastHP = 0;
    bool m_EnchantOn = false;
    // Pressed, and no frame has stepped the hold since.
    bool m_isHoldUnstepped = false;
    bool m_FirstOpen = true;

    Model* m_Figure = nullptr;
    Label* m_NameLabel = nullptr;
    Label* m_CurHPLabel = nullptr;
    Label* m_CurAttackLabel = nullptr;
    Label* m_MaxLevelLabel = nullptr;
    ProgressBar* m_ExpGauge = nullptr;
    Label* m_CurExpLabel = nullptr;
    Node* m_EnchantEffectObj = nullptr;
    Node* m_LevelChangeEffectObj = nullptr;
    Button* m_LevelUpBtn = nullptr;
};

// The four characters, one under the other.
class PartyWindow : public Behaviour {
public:
    static void Describe(Schema<PartyWindow>& schema);

    void OpenWindow();
    virtual void CloseWindow() = 0;
    void UpdateWindow();
    void CatchUp();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    std::array<MyCharInfoSlot*, PartySize> m_MyCharInfoSlot{};

private:
    void Update() override;
};

// Leads to the skills and their runes.
class MyCharStatUpWindow : public PartyWindow {
public:
    static void Describe(Schema<MyCharStatUpWindow>& schema);

    void CloseWindow() override;
    void ClickSkillBtn();
};

// The main menu's character window. It leads to the skins, and to the window above.
class MyCharInfoWindow : public PartyWindow {
public:
    static void Describe(Schema<MyCharInfoWindow>& schema);

    void CloseWindow() override;
    void ClickStatUpBtn();

private:
    MyCharStatUpWindow* m_StatUpWindow = nullptr;
};
