#pragma once

#include "engine/Engine.h"

class PetListSlot;
class RowList;
struct PetTable;

// Trades pet cards for pet boxes: one by one, or all at once at a poorer rate.
class ChangeCardWindow : public Behaviour {
public:
    static void Describe(Schema<ChangeCardWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void UpdateLeftCardCntLabel();
    // For when a listed pet has changed in its detail window.
    void RefreshRows();
    // Also takes the cards of the pets that are not summoned, which the list leaves out.
    void ChangeAll();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void UpdateWindow();

    RowList* m_SlotList = nullptr;
    Label* m_HaveChangeCardCntLabel = nullptr;
};

class ChangeCardSlot : public Behaviour {
public:
    static void Describe(Schema<ChangeCardSlot>& schema);

    void SetData(PetTable* pet);
    void ClickBuy();

private:
    void OnDisable() override { m_GetEffectObj->SetActive(false); }

    PetTable* m_pPET = nullptr;
    int m_NeedCnt = 0;  // The boxes that one card brings.

    PetListSlot* m_PetSlot = nullptr;
    Label* m_iItemNameLabel = nullptr;
    Label* m_iNeedCardCntLabel = nullptr;
    Node* m_GetEffectObj = nullptr;
    Button* m_BuyBtn = nullptr;  // Greyed while no card is held to exchange.
};
