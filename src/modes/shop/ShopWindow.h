/*
 * Declares the shop window, whose tab handlers all lead through ShowCategory to a rebuilt list,
 * and the row that shows one offer.
 */
#pragma once

#include "core/GameTypes.h"
#include "engine/Engine.h"

class RowList;
struct ShopTable;

// The offers of the shop table, one tab for each category.
class ShopWindow : public Behaviour {
public:
    static void Describe(Schema<ShopWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickType0() { ShowCategory(ShopCategory::PetCardDraw); }
    void ClickType1() { ShowCategory(ShopCategory::Package); }
    void ClickType2() { ShowCategory(ShopCategory::Jewels); }
    void ClickType3() { ShowCategory(ShopCategory::Costume); }
    void UpdateItemList();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void ShowCategory(int category);

    // Decides what the first opening lists. Closing does not reset it, so the shop opens again on
    // the tab chosen last.
    int m_CurCategory = ShopCategory::Package;

    RowList* m_SlotList = nullptr;
    Node* m_DrawOddsObj = nullptr;
};

class ShopSlot : public Behaviour {
public:
    static void Describe(Schema<ShopSlot>& schema);

    void SetData(ShopTable* offer);
    void ClickBuyBtn();

private:
    // Kept as a pointer, so that a click reads the offer's present purchase count and not the one
    // from when the row was filled.
    ShopTable* m_pSHT = nullptr;

    Sprite* m_ItemImageSprite = nullptr;
    Label* m_ItemNameLabel = nullptr;
    Label* m_SubTitleLabel = nullptr;
    Label* m_PriceLabel = nullptr;
    Node* m_RubyRoot = nullptr;
};
