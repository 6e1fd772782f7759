#pragma once

#include <array>

#include "engine/Engine.h"

class SkillInfoSlot;
struct SkillTable;

class RuneSlot : public Behaviour {
public:
    static void Describe(Schema<RuneSlot>& schema);

    void SetData(SkillTable* skill, int arrayIndex, SkillInfoSlot* parent);
    void ShowChoice();
    // Chooses the rune, or clears the choice when it is the chosen one.
    void ClickBtn();

private:
    SkillTable* m_pSKT = nullptr;
    int m_iArrayIndex = 0;
    SkillInfoSlot* m_ParentSkillInfoSlot = nullptr;

    Toggle* m_Toggle = nullptr;
    Sprite* m_RuneSprite = nullptr;
    Node* m_RuneLockSpriteObj = nullptr;
    Label* m_RuneUnLockLevelLabel = nullptr;
};

// A skill and the runes that it can take, one at a time.
class SkillInfoSlot : public Behaviour {
public:
    static void Describe(Schema<SkillInfoSlot>& schema);

    void SetData(SkillTable* skill);
    void UpdateRuneDescription();

private:
    SkillTable* m_pSKT = nullptr;

    Sprite* m_SkillIconSprite = nullptr;
    Label* m_SkillNameLabel = nullptr;
    Label* m_SkillDescriptionLabel = nullptr;
    Label* m_RuneDescriptionLabel = nullptr;
    std::array<RuneSlot*, 4> m_RuneSlot{};
};

// The first four skills of the table.
class SkillInfoWindow : public Behaviour {
public:
    static void Describe(Schema<SkillInfoWindow>& schema);

    void OpenWindow();
    void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void UpdateWindow();

    std::array<SkillInfoSlot*, 4> m_SkillInfoSlot{};
};
