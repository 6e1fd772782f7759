#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/tables/LocalText.h"

// SKT: rows 4a to 4a + 3 are the skills of character slot a.
struct SkillTable {
    static constexpr int NoRune = -1;
    static constexpr int AutoSkillCount = 20;

    float GetMyCoolTime() const;
    // For the same skill in the hands of another player's snapshot.
    float GetEnemyCoolTime() const;
    float GetMyNeedMP() const { return m_DefaultNeedMP; }
    float GetEnemyNeedMP() const { return m_DefaultNeedMP; }

    int m_Index = 0;
    int m_SlotIndex = 0;
    int m_iOpenLevel = 0;
    float m_DefaultNeedMP = 0;
    float m_fDefaultCoolTime = 0;
    std::vector<int> m_RuneIndex;
    float m_SkillATKMultiple = 0;  // Of the whole skill, split evenly over its hits.
    std::string m_AniName;
    std::string m_CastingEffectName;
    std::string m_CastingSound;
    std::string m_HitEffectName;
    std::string m_HitSound;
    int m_AttackCnt = 0;
    int m_AttackFrame = 0;  // At 60 frames a second, before the attack speed.
    int m_EndFrame = 0;
    LocalText m_Name;
    LocalText m_Description;
    std::string m_IconFileName;
    float m_HitBackForce = 0;

    // The player's: the chosen entry of m_RuneIndex, and the auto-fire switch (1 or 0) for each stage type.
    int m_UseRuneArrayIndex = NoRune;
    std::array<int, AutoSkillCount> m_AutoSkill{};

    // The running fight's.
    float m_fLeftMyCoolTime = 0;
    float m_fLeftEnemyCoolTime = 0;
};

// RNT: the modifiers that a skill can take.
struct RuneTable {
    int m_Index = 0;
    int m_UnLockLevel = 0;
    LocalText m_Name;
    LocalText m_Description;
    std::string m_IconFileName;
};

// SKN: the characters' costumes.
struct SkinTable {
    int index = 0;
    int CharType = 0;  // The character slot that wears it.
    int SubType = 0;   // Its number among that character's skins, which ends the names of the animation states.
    int NeedJewel = 0;
    int isUse = 0;
    LocalText SetName;
    LocalText BuffText;

    // The player's: above 0 once bought.
    int m_isBuy = 0;
};

// LVT: position k - 1 is level k, for characters, owned items and enemies alike.
struct LevelTable {
    int m_iLevel = 0;
    int64_t m_iNextLevelNeedExp = 0;
    int64_t m_iMinExp = 0;  // Cumulative.
    int m_iMyATK = 0;
    int m_iMyHP = 0;
    int m_iBossATK = 0;
    double m_iNormalEnemyHP = 0;
    double m_iBossHP = 0;
    int m_iNormalMobRewardPoint = 0;
    int m_iBossMobRewardPoint = 0;
};
