#pragma once

#include "core/tables/ItemTables.h"
#include "engine/Engine.h"

class RowList;

// One prize of a box. A tap shows its details.
class RefineResultSlot : public Behaviour {
public:
    static void Describe(Schema<RefineResultSlot>& schema);

    void SetData(const GotchaResultTable& line);
    // Springs into view after that many seconds.
    void Reveal(float delay);
    void ClickBtn();

private:
    GotchaResultTable m_pGCA;

    Node* m_Tile = nullptr;
    Sprite* m_ItemImageSprite = nullptr;
    Sprite* m_GradeSprite = nullptr;
    Label* m_ItemCntLabel = nullptr;
    Label* m_RefineCntLabel = nullptr;
};

// What the boxes gave, with the best of it on show above the list.
class RefineResultWindow : public Behaviour {
public:
    static void Describe(Schema<RefineResultWindow>& schema);

    void OpenWindow();
    void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void UpdateWindow();
    void RevealPrizes();

    // A single prize stands alone, in place of the list.
    RefineResultSlot* m_SoleSlot = nullptr;
    Node* m_ListRoot = nullptr;
    RowList* m_SlotList = nullptr;
    RefineResultSlot* m_BestSlot = nullptr;
};
