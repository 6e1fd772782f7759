#pragma once

#include "engine/Engine.h"

class PetListSlot;
class RowList;
struct ShopTable;

// A second view of the shop's packages, which sells each to those who have never bought it.
class EventShopWindow : public Behaviour {
public:
    static void Describe(Schema<EventShopWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void UpdateItemList();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    RowList* m_SlotList = nullptr;
};

class EventShopSlot : public Behaviour {
public:
    static void Describe(Schema<EventShopSlot>& schema);

    void SetData(const ShopTable* package);
    void ClickBuyBtn();

private:
    const ShopTable* m_pSHT = nullptr;

    Sprite* m_ItemImageSprite = nullptr;
    Label* m_ItemNameLabel = nullptr;
};

// Fills the layouts' <PackageFacts>. The card and the points hide, each with the node around it, when the row has none.
void ShowPackageFacts(const ShopTable& package, PetListSlot& card, Label& points, Label& count);
