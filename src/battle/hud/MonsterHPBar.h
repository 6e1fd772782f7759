#pragma once

#include <cstdint>

#include "engine/Engine.h"

struct PetTable;

// A monster's HP in layers of ten thousand, each in the next colour of a cycle.
class MonsterHPBar : public Behaviour {
public:
    static void Describe(Schema<MonsterHPBar>& schema);

    void Reset();
    // Shows the monster that has just been created, on the enemy's plate too.
    void Init(const PetTable& pPET);
    void UpdateHPBar();

private:
    void Update() override { UpdateHPBar(); }
    void ShowColors(int64_t layersLost);

    int64_t m_iMaxBarCnt = 0;

    ProgressBar* m_FrontHPBar = nullptr;
    ProgressBar* m_FrontHPBarLerp = nullptr;
    Sprite* m_BackHPBarSprite = nullptr;
    Label* m_LeftHPLabel = nullptr;
    Label* m_LeftHPBarCntLabel = nullptr;
    Sprite* m_ElementSprite = nullptr;
};
