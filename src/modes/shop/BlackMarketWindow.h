#pragma once

#include "engine/Engine.h"

class RowList;
struct BlackMarketTable;

// A townsperson's stall: bundles of items for jewels, as often as the player likes.
class BlackMarketWindow : public Behaviour {
public:
    static void Describe(Schema<BlackMarketWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    RowList* m_SlotList = nullptr;
};

class BlackMarketSlot : public Behaviour {
public:
    static void Describe(Schema<BlackMarketSlot>& schema);

    // The offer's item must exist.
    void SetData(const BlackMarketTable* offer);
    void ClickBuyBtn();

private:
    const BlackMarketTable* m_pBMK = nullptr;

    Sprite* m_GradeSprite = nullptr;
    Sprite* m_ItemImageSprite = nullptr;
    Label* m_ItemNameLabel = nullptr;
    Label* m_RewardCntLabel = nullptr;
    Label* m_NeedJewelLabel = nullptr;
    Node* m_GetEffectObj = nullptr;
};
