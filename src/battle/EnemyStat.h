#pragma once

#include "battle/FighterStat.h"
#include "core/record/PvPData.h"

struct LevelTable;

// The fighting values of the one enemy: a monster's follow from its level, an opponent's from their snapshot.
class EnemyStat : public FighterStat {
public:
    // Prepares a new enemy for the running stage type.
    void Init(int level);
    void SetMaxHP(double maxHP);
    void SetMaxMP();
    // Healing may raise the HP above their maximum.
    void AddHP(float amount) override;

    bool isAlive() const { return m_CurHP > 0; }
    // Whether that character of the snapshot has the set's effect.
    bool isExistActiveSet(int slot, int set) const;

    double m_CurHP = 0;
    double m_MaxHP = 0;
    float m_CurAttackInterval = 0;  // At 0 it never attacks.
    int m_CurElement = 0;
    bool m_GodMode = false;
    bool m_Stun = false;
    const LevelTable* m_pLVT = nullptr;

    PvPData m_PvPData;
    int m_iCurPvPEnemyCharIndex = 0;  // The slot of the snapshot that is fighting.

private:
    void Update() override;

    void InitMonster();
    void InitOpponent();
};
