/*
 * Supplies the parts of the weapon, equipment and angel descriptions that need the shared rules
 * and the stat classes. An effect text takes the item's level from its experience, asks the kind's
 * stat class for the value at that level and passes it to the common buff text. The reactions to a
 * level change or an upgrade redraw the deck window, then report to achievements and quests; those
 * to dismantling report alone.
 */
#include "growth/gear/GearKinds.h"

#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestListWindow.h"
#include "growth/gear/GearRules.h"
#include "growth/gear/GearStat.h"
#include "growth/gear/SettingWindow.h"

// The item must have a table row, which the lists guarantee for what they offer.
std::string WeaponKind::EffectText(const WeaponData& item) {
    return Gear::BuffText(item.Row()->m_iBuffType, WeaponStat::ValueAt(*item.Row(), Gear::Level(item)));
}

void WeaponKind::OnLevelChanged(int level) {
    DeckWindow->UpdateWindow();
    // The achievement receives the level reached, while the quest counts one per call.
    ACVWindow::UpdateACV(Achievement::WeaponLevel, level);
    QuestListWindow::AddQuestCnt(QuestType::RuneLevelUp, 1);
}

void WeaponKind::OnUpgraded() {
    DeckWindow->UpdateWindow();
    ACVWindow::AddACVCnt(Achievement::WeaponsUpgraded, 1);
    QuestListWindow::AddQuestCnt(QuestType::RuneUpgrade, 1);
}

void WeaponKind::OnDismantling() {
    ACVWindow::AddACVCnt(Achievement::WeaponsDismantled, 1);
    QuestListWindow::AddQuestCnt(QuestType::RuneDisassemble, 1);
}

// A weapon at the absolute cap has no upgrade left, however many stones there are.
bool WeaponKind::HasUpgradable() {
    const int stones = Gear::Held(Stone);
    return std::ranges::any_of(Items(), [stones](const auto& weapon) {
        const int level = Gear::Level(*weapon);
        // The row is tested first because the caps and the cost come after it. With no upgrades
        // the cost is 8, so 7 stones give false.
        return weapon->Row() && level < AbsoluteCap(*weapon->Row()) && level == WeaponStat::GetMaxLevel(*weapon) &&
               stones >= Gear::UpgradeCost(*weapon);
    });
}

std::string EquipKind::EffectText(const EquipData& item) {
    return Gear::BuffText(item.Row()->m_iBuffType, ToInt(EquipStat::ValueAt(*item.Row(), Gear::Level(item))));
}

void EquipKind::OnLevelChanged(int level) {
    DeckWindow->UpdateWindow();
    ACVWindow::UpdateACV(Achievement::EquipLevel, level);
    QuestListWindow::AddQuestCnt(QuestType::EquipLevelUp, 1);
}

void EquipKind::OnUpgraded() {
    DeckWindow->UpdateWindow();
    ACVWindow::AddACVCnt(Achievement::EquipUpgraded, 1);
    QuestListWindow::AddQuestCnt(QuestType::EquipUpgrade, 1);
    // One equipment upgrade counts towards two quest types.
    QuestListWindow::AddQuestCnt(QuestType::EquipUpgrade2, 1);
}

void EquipKind::OnDismantling() {
    ACVWindow::AddACVCnt(Achievement::EquipDismantled, 1);
    QuestListWindow::AddQuestCnt(QuestType::EquipDisassemble, 1);
}

std::string AngelKind::EffectText(const AngelData& item) {
    return Gear::BuffText(item.Row()->m_iBuffType, AngelStat::ValueAt(*item.Row(), Gear::Level(item), item.m_Percent));
}
