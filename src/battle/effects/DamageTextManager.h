#pragma once

#include "battle/effects/Pool.h"

// One damage number, drawn from digit sprites. It jumps up and fades.
class DamageText : public Pooled {
public:
    static void Describe(Schema<DamageText>& schema);

    // A number that has no room shows as all nines, and a negative one as 0.
    void initialize(int _Number, bool _isCri);
    // Steps up out of the way of a newer number. The oldest of a column goes at once.
    void MakeRoom(bool forCritical);

private:
    void Jump(bool isCritical);
    void disapear() { Disable(); }

    int m_UpCnt = 0;  // Newer numbers below it.
    float m_fRaise = 0;
    Node* m_Body = nullptr;
    std::array<Sprite*, 6> m_NumPlaces{};
    Node* m_CriImgObj = nullptr;
};

class DamageTextManager : public Pool<DamageText> {
public:
    // The numbers of quick hits stand in a column, the newest at the bottom.
    void AddDamageText(int _Damage, bool _isCritical);

private:
    DamageText& GetEmptyDamageText() { return TakeFree(); }
};
