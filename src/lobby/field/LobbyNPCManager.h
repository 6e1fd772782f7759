#pragma once

#include "lobby/field/LobbyFigure.h"

struct LobbyNPCTable;
struct QuestTable;

// A townsperson, with a mark overhead while there is a quest to take or to hand in.
class LobbyNPCSlot : public LobbyFigure {
public:
    static void Describe(Schema<LobbyNPCSlot>& schema);

    void SetData(const LobbyNPCTable& row);
    void UpdateQuest();
    void ClickNPC();

    QuestTable* m_pCurQuest = nullptr;

private:
    void Update() override;

    const LobbyNPCTable* m_pLNP = nullptr;
    float m_fUpdateTime = 0;

    Node* m_ModelingRoot = nullptr;
    Label* m_NickNameLabel = nullptr;
    Node* m_QuestMarkObj = nullptr;
};

class LobbyNPCManager : public Behaviour {
public:
    static void Describe(Schema<LobbyNPCManager>& schema);

    // Slot i becomes row i of the townspeople's table.
    void Init();

    std::vector<LobbyNPCSlot*> m_SlotList;
};
