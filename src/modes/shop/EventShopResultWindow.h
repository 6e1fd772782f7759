#pragma once

#include "engine/Engine.h"

class PetListSlot;
struct ShopTable;

// Celebrates a package of the event shop. A purchase is announced by a notice instead, so nothing opens it.
class EventShopResultWindow : public Behaviour {
public:
    static void Describe(Schema<EventShopResultWindow>& schema);

    void OpenWindow(const ShopTable* package);
    void CloseWindow();
    void ClickGotcha();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void showeffect();

    Node* m_SummonEffect = nullptr;
    Sprite* m_ShopSprite = nullptr;
    PetListSlot* m_pPetSlot = nullptr;
    Label* m_PointLabel = nullptr;
    Label* m_RubyLabel = nullptr;
};
