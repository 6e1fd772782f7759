/*
 * Fills a new account's inventories from the game's tables and tours the windows for weapons,
 * equipment and angels. StockUp provides the points and materials before anything is upgraded, and
 * SpreadLevels then varies the pieces so that the lists show different states. LookAtGrowth is the
 * part the three tours share, and it expects a detail window to be open already.
 */
#include "growth/gear/ChangeWeaponWindow.h"
#include "growth/gear/InfoWindow.h"
#include "growth/gear/InvenWindow.h"
#include "growth/gear/SettingWindow.h"
#include "tours/Tour.h"

namespace {

void StockUp(UserData& user) {
    user.AddRunePoint(900'000);
    user.AddWeaponPoint(900'000);
    user.AddAngelPoint(900'000);
    for (const int item : {Item::WeaponStone, Item::EquipStone, Item::AngelStone, Item::WeaponTicket}) {
        user.AddItem(item, 1234);
    }
}

// Gives the items levels all over their range.
void SpreadLevels(const auto& inventory) {
    for (const auto& item : inventory) {
        // Ids 6, 7 and 8 get upgrades 0, 1 and 2. This is set first, so that LevelCap below is
        // handed the item with its new upgrade.
        item->m_iCurUpGrade = item->m_id % 3;
        // Three levels under the cap: a cap of 10 gives level 7, and a cap of 2 would give -1,
        // which is raised to 1.
        const int level = std::max(1, LevelCap(*item, item->Row()->m_iGrade) - 3);
        item->m_iCurExp = Main::m_GameTableManager->Find_LVT_Table(level)->m_iMinExp + 10;
    }
}

// The kind is the prefix of the window names: Weapon leads to WeaponEnchantWindow,
// WeaponUpgradeWindow and WeaponUpgradeResultWindow.
class GearTour : public Tour {
protected:
    // From an open detail window to the end of an upgrade.
    void LookAtGrowth(const std::string& kind) {
        Look(kind + "-detail");
        Do("hold " + kind + "EnchantWindow.OnPressEnchant 1");
        Tap(kind + "EnchantWindow.ClickUpgradeBtn");
        Look(kind + "-upgrade");
        Tap(kind + "UpgradeWindow.ClickUpgrade");
        Look(kind + "-upgraded", 1.6);
        Tap(kind + "UpgradeResultWindow.CloseWindow");
        Step(0.6);
    }
};

}  // namespace

TOUR_ON(GearTour, Weapons) {
    // The empty inventory can only be shown before the weapons are made.
    Main::m_WeaponInvenWindow->OpenWindow();
    Look("Weapon-none");
    Main::m_WeaponInvenWindow->CloseWindow();

    StockUp(User());
    for (const WeaponTable& row : Tables().m_WPT) User().CreateWeapon(row.index);
    SpreadLevels(User().m_WeaponInven);
    // Fills the first 20 places of two decks, from the 40th weapon down: i = 0 puts weapon 39 in
    // place 0, and i = 20 puts weapon 19 at the start of the second deck. The table must therefore
    // give at least 40 weapons.
    for (int i = 0; i < 40; ++i)
        User().m_WeaponDeckList[i / 20 * WeaponDeckSize + i % 20] = User().m_WeaponInven[39 - i]->m_id;
    // A second copy of each, made after the levels and decks are set, stays at its starting level
    // and outside the decks.
    for (const WeaponTable& row : Tables().m_WPT) User().CreateWeapon(row.index);

    Main::m_WeaponSettingWindow->OpenWindow();
    Look("Weapon-deck");
    Tap("WeaponSettingSlot.ClickBtn", 0);
    LookAtGrowth("Weapon");
    Tap("WeaponSettingWindow.ClickSlot2");
    Look("Weapon-deck2");
    Tap("WeaponSettingSlot.ClickBtn", 22);
    Look("Weapon-picker");
    Do("tap WeaponSettingInvenWindow.CloseWindow\nstep 0.6\ntap WeaponSettingWindow.ClickInvenBtn");
    Look("Weapon-inventory");
    Tap("WeaponInvenSlot.ClickBtn");
    Look("Weapon-dismantle");
    Tap("DestoryWeaponResultWindow.ClickDestoryBtn");
    Look("Weapon-dismantled");
    Tap("DestoryWeaponResultWindow.CloseWindow");

    Main::m_ChangeWeaponWindow->OpenWindow();
    Look("Weapon-exchange");
    Main::m_WeaponInfoWindow->OpenWindow(Tables().Find_WPT_Table(34));
    Look("Weapon-info");
}

TOUR_ON(GearTour, Equipment) {
    StockUp(User());
    for (const EquipTable& row : Tables().m_EQP) User().CreateEquip(row.index);
    // One table index for each deck place, so the deck may have at most ten. 22 and 23 come twice
    // and become separate pieces with their own ids.
    const std::array wildheart{16, 17, 18, 19, 20, 21, 22, 22, 23, 23};
    for (int slot = 0; slot < EquipDeckSize; ++slot) {
        User().CreateEquip(wildheart[slot]);
        // Must follow its CreateEquip at once, as the next one made replaces this id.
        User().m_EquipDeckList[slot] = User().m_LastMakeEquipID;
    }
    SpreadLevels(User().m_EquipInven);

    Main::m_EquipSettingWindow->OpenWindow();
    Look("Equip-deck");
    Tap("EquipSettingSlot.ClickBtn", 0);
    LookAtGrowth("Equip");
    Tap("EquipSettingWindow.ClickSlot3");
    Look("Equip-deck-empty");
    Tap("EquipSettingSlot.ClickBtn", 6);
    Look("Equip-picker");
    Do("tap EquipSettingInvenWindow.CloseWindow\nstep 0.6\ntap EquipSettingWindow.ClickInvenBtn");
    Look("Equip-inventory");
    Tap("EquipInvenSlot.ClickBtn");
    Look("Equip-dismantle");
    Tap("DestoryEquipResultWindow.CloseWindow");

    for (const int position : {0, 8, 24}) {
        Main::m_EquipInfoWindow->OpenWindow(Tables().Find_EQP_Table(position));
        Look(Format("Equip-info{0}", position));
        Main::m_EquipInfoWindow->CloseWindow();
    }
}

TOUR_ON(GearTour, Angels) {
    StockUp(User());
    for (const AngelTable& row : Tables().m_ANG) User().CreateAngel(row.index);
    SpreadLevels(User().m_AngelInven);
    // Needs at least three angels. Only this one is given a name here, which leaves others for the
    // unnamed look further down.
    AngelData& best = *User().m_AngelInven[2];
    best.m_Percent = 100;
    best.m_AngelName = "달빛 Mira";
    User().m_CurSelectedAngelIndex = best.m_id;

    Main::m_AngelInvenWindow->OpenWindow();
    Look("Angel-inventory");
    Tap("AngelInvenSlot.ClickBtn", 0);
    LookAtGrowth("Angel");
    Tap("AngelInvenSlot.ClickBtn", 1);
    Look("Angel-unnamed");
    Tap("AngelEnchantWindow.ClickChangeNickName");
    Look("Angel-name");
    Do("tap PetNameWindow.CloseWindow\ntap AngelEnchantWindow.ClickDisBtn");
    Look("Angel-dismantle");
}
