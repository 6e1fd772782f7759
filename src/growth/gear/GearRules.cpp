/*
 * Holds the arithmetic of growth that does not depend on the kind: level, upgrade cost and refund,
 * and the texts and sprite names that show them.
 */
#include "growth/gear/GearRules.h"

#include "battle/MyStat.h"
#include "core/Game.h"

namespace {

constexpr int StonesPerUpgrade = 8;
constexpr int BaseRefundPoints = 100;
constexpr int MostUpgradePips = 25;

// In a type that no saved count can overflow.
double Upgrades(const OwnedItem& item) {
    // A negative saved count is taken as none.
    return std::max(0, item.m_iCurUpGrade);
}

}  // namespace

namespace Gear {

int Level(const OwnedItem& item) {
    return Main::m_GameTableManager->GetLevel(item.m_iCurExp);
}

int Held(int tablePosition) {
    const ItemTable* item = Main::m_GameTableManager->Find_ITM_Table(tablePosition);
    // An item missing from the table counts as none held.
    return item ? item->m_CurCnt : 0;
}

int UpgradeCost(const OwnedItem& item) {
    return ToInt(StonesPerUpgrade * (Upgrades(item) + 1));
}

Refund& Refund::Add(const OwnedItem& item) {
    // The sum of 8, 16 and so on up to the next upgrade: after 2 upgrades, 8 * 3 * 4 / 2 = 48,
    // which is 8 + 16 + 24.
    stones = SaturatingAdd(stones, ToInt(StonesPerUpgrade * (Upgrades(item) + 1) * (Upgrades(item) + 2) / 2));
    points = SaturatingAdd(SaturatingAdd(points, std::max<int64_t>(0, item.m_iCurExp)), BaseRefundPoints);
    return *this;
}

std::string BuffText(int buffType, FormatArgument value) {
    return FormatList(ErrorList::GetErrorText(SaturatingAdd(Text::FirstBuff, buffType)), {value});
}

std::string QualityText(const AngelData& angel) {
    return Format("{0:N0}%", angel.m_Percent);
}

std::string UpgradeSprite(int64_t upgrades) {
    // More than 25 upgrades still show 25 pips.
    return Format("slot_on{0}", std::clamp<int64_t>(upgrades, 0, MostUpgradePips));
}

void ResetPartyStats() {
    for (MyStat* stat : Main::m_MyStat) stat->ResetStat();
}

}  // namespace Gear
