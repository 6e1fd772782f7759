#pragma once

#include "growth/gear/GearList.h"

// The picker: a list from which one item goes into an empty slot of the shown deck.
template <class Kind, class List>
class SettingInvenWindow : public List {
public:
    void Place(int id);
    static bool isExistCurDeck(int id);

protected:
    int m_SettingSlotArrayIndex = 0;
};

class WeaponSettingInvenWindow : public SettingInvenWindow<WeaponKind, WeaponList> {
public:
    void OpenWindow(int deckSlot);
};

class EquipSettingInvenWindow : public SettingInvenWindow<EquipKind, EquipList> {
public:
    void OpenWindow(int deckSlot, int slotType);
};
