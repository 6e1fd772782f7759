#pragma once

#include <array>
#include <span>
#include <string>

#include "core/record/PvPData.h"
#include "engine/Engine.h"

class LadderWindow;

// Holds the chosen opponent while the player picks who will fight. The picks last from one opening to the next.
class LadderStartWindow : public Behaviour {
public:
    static constexpr int NoPick = -1;

    static void Describe(Schema<LadderStartWindow>& schema);

    void OpenWindow(const PvPData& _PvPData, const std::string& _NickName, int _SlotIndex, int _TargetRewardCnt,
                    int _TargetRanking);
    void CloseWindow();

    void ClickSlot1() { Pick(0); }
    void ClickSlot2() { Pick(1); }
    void ClickSlot3() { Pick(2); }
    void ClickSlot4() { Pick(3); }
    void ClickStartBtn();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

    int m_CurAttackSlotIndex = 0;
    int m_TargetRewardCnt = 0;
    int m_TargetRanking = 0;
    std::string m_TargetNickName;

protected:
    virtual void Pick(int slot) = 0;
    // Character slots in fighting order. They replace as many entries of the player's own order.
    virtual std::span<const int> Picks() const = 0;

    LadderWindow* m_Ladder = nullptr;

private:
    PvPData m_pPvPData;
    Label* m_EnemyNameLabel = nullptr;
};

class PvPStartWindow : public LadderStartWindow {
    void Pick(int slot) override { m_PvPSpawnIndex = slot; }
    std::span<const int> Picks() const override { return {&m_PvPSpawnIndex, 1}; }

    int m_PvPSpawnIndex = NoPick;
};

// A team is picked one after another, and only changed by starting over.
class TournamentStartWindow : public LadderStartWindow {
public:
    static void Describe(Schema<TournamentStartWindow>& schema);

    void CloseResetBtn();

private:
    void Awake() override { CloseResetBtn(); }
    void Pick(int slot) override;
    std::span<const int> Picks() const override { return m_PvPSpawnIndex; }
    void UpdateSelectedCharList();

    int m_SelectedCnt = 0;
    std::array<int, PartySize> m_PvPSpawnIndex{};

    std::array<Node*, PartySize> m_CharBtns{};
    std::array<Sprite*, PartySize> m_SelectedCharList{};
};

class Tournament2StartWindow : public TournamentStartWindow {};
class Tournament3StartWindow : public TournamentStartWindow {};
class Tournament4StartWindow : public TournamentStartWindow {};
