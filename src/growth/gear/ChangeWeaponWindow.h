/*
 * A list window and the slot that sells one of its rows, with the window's ticket count public so
 * that a slot can renew it.
 */
#pragma once

#include "growth/gear/GearList.h"

class WeaponSlot;

// The weapon exchange: any weapon of the table, for tickets.
class ChangeWeaponWindow : public GearList {
public:
    static void Describe(Schema<ChangeWeaponWindow>& schema);

    void OpenWindow() { OpenList(); }
    void UpdateWindow() override;
    void UpdateLeftCardCntLabel();

private:
    Label* m_HaveChangeCardCntLabel = nullptr;
};

class ChangeWeaponSlot : public Behaviour {
public:
    static void Describe(Schema<ChangeWeaponSlot>& schema);

    void SetData(const WeaponTable* row);
    void ClickBuy();

private:
    // Borrowed from the game table, and null until SetData; ClickBuy needs it set.
    const WeaponTable* m_pWPT = nullptr;
    // In tickets, worked out from the row's grade.
    int m_NeedCnt = 0;

    WeaponSlot* m_WeaponSlot = nullptr;
    Label* m_iItemNameLabel = nullptr;
    Label* m_EffectLabel = nullptr;
    Label* m_iNeedCardCntLabel = nullptr;
    Node* m_GetEffectObj = nullptr;
};
