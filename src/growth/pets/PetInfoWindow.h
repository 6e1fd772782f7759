#pragma once

#include <array>

#include "core/tables/GrowthTables.h"
#include "growth/pets/PetWindow.h"

class PassiveSlot;

// A pet and its five passives, only to be looked at.
class PetInfo2Window : public PetWindow {
public:
    static void Describe(Schema<PetInfo2Window>& schema);

    void OpenWindow(PetTable* pet);

protected:
    virtual void UpdateWindow();

private:
    std::array<PassiveSlot*, PetTable::PassiveCount> m_PassiveSlot{};
};

// The same for a pet of the collection, which can be summoned, raised in rank and chosen here.
class PetInfoWindow : public PetInfo2Window {
public:
    static void Describe(Schema<PetInfoWindow>& schema);

    void OpenWindow(PetTable* pet);
    // Refused while a summoning or a rank-up is under way.
    void CloseWindow() override;

    void ClickSummon();
    void ClickUpgrade();
    void ClickUse();
    void ClickUnUse();

private:
    void UpdateWindow() override;
    bool IsCharging() const { return m_Summoning || m_Upgrading; }
    void Charge(float seconds, void (PetInfoWindow::*finish)());
    void SummonEnd();
    void UpdateComplete();
    void ShowNewRank();
    void AnnouncePassive(float delay);
    void Choose(int petIndex);

    bool m_Summoning = false;
    bool m_Upgrading = false;

    Label* m_PetCurRankLabel = nullptr;
    Label* m_CurAttackLabel = nullptr;
    ProgressBar* m_CurHaveCardGauge = nullptr;
    Label* m_CurHaveCardCntLabel = nullptr;
    Button* m_SummonBtn = nullptr;
    Button* m_UpgradeBtn = nullptr;
    Node* m_UseBtn = nullptr;
    Node* m_UnUseBtn = nullptr;
    ProgressBar* m_UpgradingGauge = nullptr;
    // A summoning and a rank-up look alike.
    Node* m_UpgradeEffectObj = nullptr;
    Node* m_UpgradeCompleteEffectObj = nullptr;
};
