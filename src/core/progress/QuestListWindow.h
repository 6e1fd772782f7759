#pragma once

#include "engine/Engine.h"

class RequiredItemUI;
class RowList;
struct QuestTable;

// The quest counters, and the list of the quests that the player has taken.
class QuestListWindow : public Behaviour {
public:
    static void Describe(Schema<QuestListWindow>& schema);

    // The game reports here, by QuestType. None of these redraws or saves anything.
    static void AddQuestCnt(int _QuestType, int _AddCnt);
    static void UpdateQuest(int _QuestType, int _CurValue);
    static void QuestProcee_FloorClear();
    static void QuestProcee_BSTClear(int _iBSTIndex);
    // After a won wave: each collecting quest has its own chance of an item.
    static void DropQuestItem();

    void OpenWindow();
    void CloseWindow();
    void UpdateList();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    RowList* m_SlotList = nullptr;
};

class QuestListSlot : public Behaviour {
public:
    static void Describe(Schema<QuestListSlot>& schema);

    void SetData(QuestTable* _QstTable);
    void ClickBtn();

private:
    QuestTable* m_pQST = nullptr;

    Sprite* m_OrderMasterSprite = nullptr;
    Label* m_FloorNumLabel = nullptr;
    Label* m_QuestNameLabel = nullptr;
    Label* m_QuestExpLabel = nullptr;
    RequiredItemUI* m_RequiredItemUI = nullptr;
    Label* m_RewardRunePieceCntLabel = nullptr;
    Label* m_RewardEquipPieceCntLabel = nullptr;
    Node* m_RewardRubyRoot = nullptr;
    Label* m_RewardRubyCnt = nullptr;
    Node* m_GetRewardBtnRoot = nullptr;
    Label* m_ProgressTxt = nullptr;
};

// An earlier achievement window that nothing leads to any more. It lists one empty row for each achievement.
class QuestWindow : public Behaviour {
public:
    static void Describe(Schema<QuestWindow>& schema);

    static void AddQuestCnt(int _iQuestIndex, int _AddCnt);
    static void UpdateQuest(int _iQuestIndex, int _CurValue);

    void OpenWindow();
    void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    RowList* m_SlotList = nullptr;
};
