/*
 * Lets layouts name the windows, stats and slots for gear. Most roles repeat across weapons,
 * equipment and angels, and the headers are named after the role, not the kind of gear:
 * EnchantWindow.h, for one, stands behind three classes here.
 */
#include "app/classes/Classes.h"

#include "growth/gear/ChangeWeaponWindow.h"
#include "growth/gear/DestoryResultWindow.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/GearSlot.h"
#include "growth/gear/GearStat.h"
#include "growth/gear/InfoWindow.h"
#include "growth/gear/InvenWindow.h"
#include "growth/gear/PetNameWindow.h"
#include "growth/gear/SettingInvenWindow.h"
#include "growth/gear/SettingWindow.h"
#include "growth/gear/UpgradeResultWindow.h"
#include "growth/gear/UpgradeWindow.h"

void AddGearClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(WeaponSettingWindow);
    classes.ADD_CLASS(WeaponEnchantWindow);
    classes.ADD_CLASS(WeaponUpgradeWindow);
    classes.ADD_CLASS(AngelStat);
    classes.ADD_CLASS(WeaponStat);
    classes.ADD_CLASS(WeaponInvenWindow);
    classes.ADD_CLASS(WeaponUpgradeResultWindow);
    classes.ADD_CLASS(WeaponSettingInvenWindow);
    classes.ADD_CLASS(ChangeWeaponWindow);
    // In these names the kind of gear stands in the middle, not in front, which matters when
    // searching for a family by its prefix.
    classes.ADD_CLASS(DestoryWeaponResultWindow);
    classes.ADD_CLASS(EquipSettingWindow);
    classes.ADD_CLASS(EquipEnchantWindow);
    classes.ADD_CLASS(EquipUpgradeWindow);
    classes.ADD_CLASS(EquipStat);
    classes.ADD_CLASS(EquipInvenWindow);
    classes.ADD_CLASS(EquipUpgradeResultWindow);
    classes.ADD_CLASS(EquipSettingInvenWindow);
    classes.ADD_CLASS(DestoryEquipResultWindow);
    classes.ADD_CLASS(WeaponInfoWindow);
    classes.ADD_CLASS(EquipInfoWindow);
    // Angels have a shorter set than weapons and equipment: no setting, setting inventory or info
    // window.
    classes.ADD_CLASS(AngelEnchantWindow);
    classes.ADD_CLASS(AngelUpgradeWindow);
    classes.ADD_CLASS(AngelInvenWindow);
    classes.ADD_CLASS(AngelUpgradeResultWindow);
    classes.ADD_CLASS(DestoryAngelResultWindow);
    classes.ADD_CLASS(PetNameWindow);
    // The slots follow the same split: all three kinds have a plain and an inventory slot, but
    // only weapons and equipment have setting and passive slots.
    classes.ADD_CLASS(WeaponSlot);
    classes.ADD_CLASS(EquipSlot);
    classes.ADD_CLASS(AngelSlot);
    classes.ADD_CLASS(WeaponSettingSlot);
    classes.ADD_CLASS(EquipSettingSlot);
    classes.ADD_CLASS(WeaponInvenSlot);
    classes.ADD_CLASS(EquipInvenSlot);
    classes.ADD_CLASS(AngelInvenSlot);
    classes.ADD_CLASS(WeaponPassiveSlot);
    classes.ADD_CLASS(EquipPassiveSlot);
    classes.ADD_CLASS(ChangeWeaponSlot);
}
