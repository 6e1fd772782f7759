/*
 * Declares two popups about a table row that needs no owned item; the base draws the heading, and
 * each adds lines of its own kind.
 */
#pragma once

#include "growth/gear/GearWindow.h"
#include "growth/gear/PassiveSlot.h"

// What a box's prize is good for. Null opens nothing.

class WeaponInfoWindow : public GearPopup<WeaponKind> {
public:
    static void Describe(Schema<WeaponInfoWindow>& schema);

    void OpenWindow(const WeaponTable* row);

private:
    TierLines m_WeaponPassiveSlot{};
};

class EquipInfoWindow : public GearPopup<EquipKind> {
public:
    static void Describe(Schema<EquipInfoWindow>& schema);

    void OpenWindow(const EquipTable* row);

private:
    SetLines m_EquipPassiveSlot{};
};
