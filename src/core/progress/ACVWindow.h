#pragma once

#include "engine/Engine.h"

class RowList;
struct ACVTable;

// The achievement counters, and the window where their rewards are claimed.
class ACVWindow : public Behaviour {
public:
    static void Describe(Schema<ACVWindow>& schema);

    // The game reports here, by the numbers of core/Achievement.h. Neither call redraws or saves anything.
    static void AddACVCnt(int _iQuestIndex, int _AddCnt);
    static void UpdateACV(int _iQuestIndex, int _CurValue);

    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();
    // Draws the rows in sight again from their counters.
    void RedrawRows();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    RowList* m_SlotList = nullptr;
};

class ACVListSlot : public Behaviour {
public:
    static void Describe(Schema<ACVListSlot>& schema);

    void SetData(ACVTable* _pACV);
    void UpdateWindow();
    // Claims one step, however far the counter is ahead.
    void ClickGetRewardBtn();

private:
    ACVTable* m_pACV = nullptr;

    Sprite* m_QuestIcon = nullptr;
    Label* m_MessageLabel = nullptr;
    Label* m_CurValueLabel = nullptr;
    Label* m_RewardLabel = nullptr;
    Node* m_GetRewardBtnObj = nullptr;
    Node* m_GetEffectObj = nullptr;
};
