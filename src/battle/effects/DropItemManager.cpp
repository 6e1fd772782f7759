/*
 * Splits a reward into pooled drops, starts them all at m_ShowRoot, and tells each kind where to
 * fly.
 */
#include "battle/effects/DropItemManager.h"

namespace {

int CoinSize(int gold) {
    if (gold >= 100'000) return 40'000;
    return gold >= 10'000 ? 4'000 : 400;
}

}  // namespace

void DropItemManager::Describe(Schema<DropItemManager>& schema) {
    schema.Include<Pool>().FIELD(m_BagRoot).FIELD(m_ItemRoot).FIELD(m_CardRoot).FIELD(m_WeaponRoot);
    schema.FIELD(m_BPRoot).FIELD(m_QuestItemRoot);
}

void DropItemManager::CreateDropItem(DropItemType _DropItemType, int _Value) {
    // TargetOf uses the type as an array index, so a value outside the enum is turned away here.
    if (_DropItemType < DropItemType::Point || _DropItemType > DropItemType::QuestItem) return;
    if (_DropItemType != DropItemType::Point) return Spawn(_DropItemType, _Value);
    const int size = CoinSize(_Value);
    // 25,000 gold makes six coins of 4,000, and the line below adds one for the remaining 1,000.
    for (int i = 0; i < _Value / size; ++i) Spawn(DropItemType::Point, size);
    Spawn(DropItemType::Point, _Value % size);
}

void DropItemManager::Spawn(DropItemType type, int value) {
    GetEmptyDropItem().SetDropItem(type, value, m_ShowRoot->WorldPosition());
}

Vec2 DropItemManager::TargetOf(DropItemType type) const {
    // The order has to match that of DropItemType.
    const std::array byType{m_BagRoot, m_ItemRoot, m_CardRoot, m_WeaponRoot, m_BPRoot, m_QuestItemRoot};
    return byType[static_cast<int>(type)]->WorldPosition();
}
