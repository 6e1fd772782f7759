#pragma once

#include "growth/gear/GearWindow.h"

class RowList;

// A window around a list of items.
class GearList : public GearWindow {
public:
    static void Describe(Schema<GearList>& schema);

    virtual void UpdateWindow() = 0;

protected:
    void OpenList();

    RowList* m_SlotList = nullptr;
};

// The weapons that stand in no deck, best first, under a tab for each buff type.
class WeaponList : public GearList {
public:
    static constexpr int AllTypes = -1;

    static void Describe(Schema<WeaponList>& schema);

    void UpdateWindow() override;

    void ClickRuneType00() { SelectTab(AllTypes); }
    void ClickRuneType0() { SelectTab(0); }
    void ClickRuneType1() { SelectTab(1); }
    void ClickRuneType2() { SelectTab(2); }
    void ClickRuneType3() { SelectTab(3); }
    void ClickRuneType4() { SelectTab(4); }
    void ClickRuneType5() { SelectTab(5); }
    void ClickRuneType6() { SelectTab(6); }
    void ClickRuneType7() { SelectTab(7); }

protected:
    bool IsOnTab(const WeaponData& weapon) const;

private:
    void SelectTab(int buffType);

    int m_CurSelectRuneType = AllTypes;
};

// The pieces that stand in no deck, in the order they are owned: all, or those of one slot type.
class EquipList : public GearList {
public:
    static constexpr int AllTypes = -1;

    void UpdateWindow() override;
    void UpdateWindow(int slotType);

protected:
    bool IsOnTab(const EquipData& piece) const;

    int m_CurSelectEquipType = AllTypes;
};
