#pragma once

#include <vector>

#include "core/tables/ItemTables.h"
#include "engine/Engine.h"

class ItemListSlot;

// Opens boxes of one kind, as many at once as its slider says.
class RefineWindow : public Behaviour {
public:
    static void Describe(Schema<RefineWindow>& schema);

    void OpenWindow(ItemTable* box);
    void CloseWindow();

    void Click10() { SetMaxRefineCnt(10); }
    void Click100() { SetMaxRefineCnt(100); }
    void Click1000() { SetMaxRefineCnt(1000); }
    void ChangeRefineItemCntSlider();
    void ClickRefineBtn();
    void ClickPreviewBtn();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    // What the last opening gave.
    std::vector<GotchaResultTable> m_RefineResultList;

private:
    // Starts over with as many boxes as may be opened.
    void UpdateWindow();
    void SetMaxRefineCnt(int count);
    void SetCurRefineCnt(int count);
    int JewelCost() const;

    ItemTable* m_pMIT = nullptr;
    int m_CurRefineCnt = 0;
    int m_MaxRefineCnt = 1000;

    ItemListSlot* m_MITSlot = nullptr;
    Label* m_TitleLabel = nullptr;
    Label* m_KryptonItemCntLabel = nullptr;
    Label* m_UseKryptonItemCntLabel = nullptr;
    Slider* m_KryptonCntSlider = nullptr;
    Button* m_RefineBtn = nullptr;
    Node* m_NeedJewelRoot = nullptr;
    Label* m_NeedJewelLabel = nullptr;
};
