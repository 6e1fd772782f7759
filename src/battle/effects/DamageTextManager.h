#pragma once

#include "battle/effects/Pool.h"

// One damage number, drawn from digit sprites. It jumps up and fades.
class DamageText : public Pooled {
public:
    static void Describe(Schema<DamageText>& schema);

    // A number that has no room shows as all nines, and a negative one as 0.
    void initialize(int _Number, bool _isCri);

private:
    void Jump(bool isCritical);
    void disapear() { Disable(); }

    Node* m_Body = nullptr;
    std::array<Sprite*, 6> m_NumPlaces{};
    Node* m_CriImgObj = nullptr;
};

class DamageTextManager : public Pool<DamageText> {
public:
    void AddDamageText(int _Damage, bool _isCritical) { GetEmptyDamageText().initialize(_Damage, _isCritical); }

private:
    DamageText& GetEmptyDamageText() { return TakeFree(); }
};
