#pragma once

#include "growth/gear/GearList.h"

// The inventories. Their bulk dismantles ask no question, so they spare whatever is placed or enchanted, and whatever
// the tab does not show.

class WeaponInvenWindow : public WeaponList {
public:
    static void Describe(Schema<WeaponInvenWindow>& schema);

    void OpenWindow() { OpenList(); }
    void CloseWindow() override;
    // Greys the bulk dismantles that would find nothing to take.
    void UpdateWindow() override;

    void ClickDestroyAll() { DismantleGrade(1); }
    void ClickDestroyAll2() { DismantleGrade(2); }

private:
    void DismantleGrade(int grade);
    // What a bulk dismantle of the grade takes, besides placed and enchanted weapons.
    auto OfGradeOnTab(int grade) const {
        return [this, grade](const WeaponData& weapon) { return weapon.Row()->m_iGrade == grade && IsOnTab(weapon); };
    }

    std::array<Button*, 2> m_DestroyAllBtns{};
};

class EquipInvenWindow : public EquipList {
public:
    static void Describe(Schema<EquipInvenWindow>& schema);

    void OpenWindow() { OpenList(); }
    void CloseWindow() override;

    void ClickEquipType00() { UpdateWindow(AllTypes); }
    void ClickEquipType0() { UpdateWindow(0); }
    void ClickEquipType1() { UpdateWindow(1); }
    void ClickEquipType2() { UpdateWindow(2); }
    void ClickEquipType3() { UpdateWindow(3); }
    void ClickEquipType4() { UpdateWindow(4); }
    void ClickEquipType5() { UpdateWindow(5); }
    void ClickEquipType6() { UpdateWindow(6); }
    void ClickEquipType7() { UpdateWindow(7); }

    void ClickDestroyAllCron() { DismantleFamily(0); }
    void ClickDestroyAllMati() { DismantleFamily(1); }
    void ClickDestroyAllCif() { DismantleFamily(2); }

    using EquipList::UpdateWindow;
    // Greys the bulk dismantles that would find nothing to take.
    void UpdateWindow() override;

private:
    void DismantleFamily(int setFamily);
    // What a bulk dismantle of the set family takes, besides placed and enchanted pieces.
    auto OfFamilyOnTab(int setFamily) const {
        return [this, setFamily](const EquipData& piece) {
            return piece.Row()->m_SetIndex == setFamily && IsOnTab(piece);
        };
    }

    std::array<Button*, 3> m_DestroyAllBtns{};
};

class AngelInvenWindow : public GearList {
public:
    static void Describe(Schema<AngelInvenWindow>& schema);

    void OpenWindow() { OpenList(); }
    void CloseWindow() override;
    // Sorts the record's own list, so the order is saved.
    void UpdateWindow() override;
    // Shows what has changed about the listed angels, without scrolling.
    void RefreshRows();

    void ClickDestroy80();

    // Negative when `a` goes first: the higher quality does.
    static int AngelPercentSort(const AngelData& a, const AngelData& b);

private:
    // Greyed while no angel is left for it to take.
    void UpdateDestroyButton();

    Button* m_DestroyBtn = nullptr;
};
