#pragma once

#include "engine/Engine.h"

class SkinSlot;
struct ShopTable;

// Shows a skin that the shop offers before it is bought from the store.
class SkinItemWindow : public Behaviour {
public:
    static void Describe(Schema<SkinItemWindow>& schema);

    void OpenWindow(ShopTable* offer);
    void CloseWindow();
    void ClickBuyBtn();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    ShopTable* m_pSHT = nullptr;

    SkinSlot* m_SkinSlot = nullptr;
    Label* m_BuyMoneyLabel = nullptr;
};
