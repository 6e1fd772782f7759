#pragma once

#include "engine/Engine.h"

struct LobbyNPCTable;
struct QuestTable;

bool IsComplete(const QuestTable& quest);
bool PaysJewels(const QuestTable& quest);
// The floor from which the quest is offered, numbered as the floor list numbers it.
int StartFloorShown(const QuestTable& quest);

// The item that a collecting quest asks for, and how many the player has. It hides for any other quest.
class RequiredItemUI : public Behaviour {
public:
    static void Describe(Schema<RequiredItemUI>& schema);

    void Show(const QuestTable& quest);

private:
    Sprite* m_ItemSprite = nullptr;
    Label* m_ItemNameLabel = nullptr;
    Label* m_ItemCnt = nullptr;
};

// A talk with a townsperson: the only place where quests are taken and their rewards claimed.
class QuestInfoWindow : public Behaviour {
public:
    static void Describe(Schema<QuestInfoWindow>& schema);

    // Without a quest it is only a talk.
    void OpenWindow(const LobbyNPCTable* _pLNP, QuestTable* _pQST);
    // From the quest list, far from the townsperson: the same without any button that acts.
    void OpenForViewing(const LobbyNPCTable* _pLNP, QuestTable* _pQST);
    void CloseWindow();

    void ClickGetQuestBtn();
    void ClickGetQuestRewardBtn();
    void ClickSpecialBtn();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void UpdateWindow();
    void ShowQuest(const QuestTable& quest);

    const LobbyNPCTable* m_pLNP = nullptr;
    QuestTable* m_pQST = nullptr;

    Node* m_NPCFace = nullptr;
    Label* m_NPCNameLabel = nullptr;
    Node* m_SpecialBtnObj = nullptr;
    Label* m_SpecialBtnLabel = nullptr;
    Node* m_NoneQuestRoot = nullptr;
    Label* m_NoneQuestTalkLabel = nullptr;

    Node* m_QuestRoot = nullptr;
    Label* m_LvLabel = nullptr;
    Label* m_QuestNameLabel = nullptr;
    Label* m_QuestTextLabel = nullptr;
    RequiredItemUI* m_QuestNeedItemUI = nullptr;
    Label* m_RewardRunePieceCntLabel = nullptr;
    Label* m_RewardEquipPieceCntLabel = nullptr;
    Node* m_RewardRubyRoot = nullptr;
    Label* m_RewardRubyCntLabel = nullptr;
    Node* m_GetQuestBtnRoot = nullptr;
    Node* m_GetQuestRewardBtnRoot = nullptr;
};
