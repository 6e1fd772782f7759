#pragma once

#include "engine/Engine.h"

class FighterStat;
struct SkillTable;

// Shows one skill of either side: its icon, lock, cool-down and want of MP. The cool-down lives in the skill's row and
// only the side's manager runs it down, so any number of slots may show one skill.
class SkillSlotBase : public Behaviour {
public:
    static void Describe(Schema<SkillSlotBase>& schema);

    void SetData(SkillTable& skill);
    void CoolDown() { LeftCoolTime() -= Time::Delta(); }
    void ClearCoolTime();

    SkillTable* m_pSKT = nullptr;

protected:
    // These four need a row to be bound.
    virtual float& LeftCoolTime() const = 0;
    virtual float FullCoolTime() const = 0;
    virtual int CasterLevel() const = 0;
    virtual FighterStat& Caster() const = 0;

    virtual void Refresh();
    bool IsUnlocked() const;
    bool IsReady() const;
    // Takes the MP and starts the cool-down, if the skill can be cast now.
    bool TryToPay();

private:
    void Update() override;
    bool IsAffordable() const;

    Node* m_BtnObj = nullptr;
    Sprite* m_SkillSprite = nullptr;
    Label* m_LeftCoolTimeLabel = nullptr;
    ProgressBar* m_LeftCoolTimeGauge = nullptr;
    Node* m_LockObj = nullptr;
    Label* m_OpenLevelLabel = nullptr;
    Node* m_NoMPMaskObj = nullptr;
    Label* m_NeedMPLabel = nullptr;
};

// A skill of the party, fired by the player or by auto play.
class SkillSlot : public SkillSlotBase {
public:
    static void Describe(Schema<SkillSlot>& schema);

    void ClickBtn();
    void ClickAutoSkill();
    // Whether auto play may fire it on this type of stage.
    bool IsAutomatic() const;
    void UpdatePickPoint();

    float m_PickPoint = 0;  // What the skill is worth to auto play: nothing unless it is ready.

private:
    float& LeftCoolTime() const override;
    float FullCoolTime() const override;
    int CasterLevel() const override;
    FighterStat& Caster() const override;
    void Refresh() override;
    int& AutoSwitch() const;

    Toggle* m_AutoSkillToggle = nullptr;
};

// A skill of another player's character.
class EnemySkillSlot : public SkillSlotBase {
public:
    void ClickBtn();

private:
    float& LeftCoolTime() const override;
    float FullCoolTime() const override;
    int CasterLevel() const override;
    FighterStat& Caster() const override;
};
