#pragma once

#include <array>

#include "core/tables/GrowthTables.h"
#include "engine/Engine.h"

class PassiveSlot;
class PetListSlot;

// Shows what a draw has brought, and draws again: once, or until it is told to stop.
class GotchaResultWindow : public Behaviour {
public:
    // In place of a pet: a prize of gold, which this window rolls and pays.
    static constexpr int PointPrize = 999;

    static void Describe(Schema<GotchaResultWindow>& schema);

    // Also while it is open already.
    void OpenWindow(int petPosition);
    void CloseWindow();
    void ClickGotcha();
    void ClickAuto();

    bool IsRepeating() const { return m_AutoCheckBox->IsOn(); }

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    int m_GotchaItemIndex = 0;

private:
    void ShowPet(PetTable& pet);
    void ShowPoint();

    PetListSlot* m_pPetSlot = nullptr;
    Node* m_PointSlot = nullptr;
    Node* m_SummonEffect = nullptr;
    Label* m_RewardPointLabel = nullptr;
    Toggle* m_AutoCheckBox = nullptr;

    Node* m_PetInfoRoot = nullptr;
    Label* m_PetNameLabel = nullptr;
    Label* m_PetCurRankLabel = nullptr;
    Label* m_CurAttackLabel = nullptr;
    Label* m_CurHaveCardCntLabel = nullptr;
    ProgressBar* m_CurHaveCardGauge = nullptr;
    std::array<PassiveSlot*, PetTable::PassiveCount> m_PassiveSlot{};
};

// Starts the burst behind a prize again, with its sound.
void PlayPrizeEffect(Node& effect);
