#pragma once

#include "battle/hud/FighterHPBar.h"

// The enemy's plate: name, level and HP.
class EnemyCharHPBar : public FighterHPBar {
public:
    static void Describe(Schema<EnemyCharHPBar>& schema);

    // Shows another player's character. In any other fight the plate hides until MonsterHPBar fills it in.
    void Reset();

    Label* m_EnemyCharNickNameLabel = nullptr;

private:
    double CurHP() const override;
    double MaxHP() const override;
};
