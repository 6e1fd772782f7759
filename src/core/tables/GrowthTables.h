#pragma once

#include <array>
#include <string>

#include "core/tables/LocalText.h"

// WPT: a weapon gives the value of its highest open tier alone.
struct WeaponTable {
    static constexpr int TierCount = 4;

    int index = 0;
    int m_iGrade = 0;
    int m_iBuffType = 0;
    std::array<float, TierCount> m_BuffValue{};
    std::array<int, TierCount> m_UnLockLevel{};
    LocalText ItemName;
    std::string IconFileName;
};

// EQP
struct EquipTable {
    int index = 0;
    int m_iGrade = 0;
    int m_iSlotType = 0;
    int m_iBuffType = 0;
    float m_iBuffValue = 0;  // At level 0.
    float m_PerLevelValue = 0;
    int m_MaxLevel = 0;
    int m_SetIndex = 0;  // The set family.
    LocalText ItemName;
    std::string IconFileName;
};

// SET: one step of a set's bonus. The battle knows each step's effect by its position.
struct SetTable {
    int index = 0;
    int m_iSetIndex = 0;  // The set family.
    int m_iSetNum = 0;    // The step within the family.
    int m_iNeedSet = 0;   // The pieces to wear.
    int m_iMaxSetNum = 0;
    LocalText SetName;
    LocalText BuffText;
};

// ANG
struct AngelTable {
    int index = 0;
    int m_iGrade = 0;
    int m_iBuffType = 0;
    float m_iBuffValue = 0;  // At level 0.
    float m_PerLevelValue = 0;
    int m_MaxLevel = 0;
    LocalText ItemName;
    std::string IconFileName;
    std::string ModelingFileName;
};

// PET: the pets, which are also the monsters and bosses of every stage.
struct PetTable {
    static constexpr int GradeCount = 5;
    static constexpr int PassiveCount = 5;

    // The attack of an owned pet at its rank.
    float GetATK() const;
    // What m_ATK is for a grade; 0 outside 1 to 5.
    static int BaseATK(int grade);

    int m_Index = 0;
    int m_iElementType = 0;  // Also the character slot that the pet serves.
    int m_iGrade = 0;
    int m_ATK = 0;
    std::array<int, PassiveCount> m_PassiveIndex{};  // Passive i is open while i is below the rank.
    int m_isBoss = 0;
    LocalText m_Name;
    std::string m_FaceSpriteFileName;
    std::string m_AtkEfffectFileName;
    std::string m_ModelingFileName;

    // The player's. The rank is 0 until the pet is summoned.
    int m_CurRank = 0;
    int m_HaveCardCnt = 0;
};

// PSV: the pets' passives.
struct PassiveTable {
    int m_Index = 0;
    int m_Type = 0;  // A PassiveType.
    std::string m_DisplayText;
    std::array<float, PetTable::GradeCount> m_GradeValue{};  // Entry grade - 1.
    std::string m_IconFileName;
};
