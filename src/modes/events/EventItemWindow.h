#pragma once

#include "engine/Engine.h"

class PetListSlot;
struct ShopTable;

// One package of the event shop, and the button that buys it at the store.
class EventItemWindow : public Behaviour {
public:
    static void Describe(Schema<EventItemWindow>& schema);

    void OpenWindow(const ShopTable* package);
    void CloseWindow();
    void ClickBuyBtn();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    const ShopTable* m_pSHT = nullptr;

    Label* m_NameLabel = nullptr;
    Sprite* m_ShopSprite = nullptr;
    PetListSlot* m_GetPetSlot = nullptr;
    Label* m_GetPointLabel = nullptr;
    Label* m_GetRubyLabel = nullptr;
    Label* m_BuyMoneyLabel = nullptr;
};
