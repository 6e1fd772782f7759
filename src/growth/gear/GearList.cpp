/*
 * Fills the lists of weapons and equipment that are free to place. An update collects the items
 * that fit the current tab, sorts them if they are weapons, and hands them to the row list.
 * Choosing a tab stores it and updates again.
 */
#include "growth/gear/GearList.h"

#include "core/Game.h"
#include "growth/gear/GearCard.h"
#include "growth/gear/GearRules.h"

namespace {

constexpr int SortPointsPerGrade = 10000;

}  // namespace

void GearList::Describe(Schema<GearList>& schema) {
    schema.Include<GearWindow>().FIELD(m_SlotList);
}

void GearList::OpenList() {
    if (m_isVisible) return;
    // The rows are filled before the window is shown.
    UpdateWindow();
    ShowWindow(*this);
}

void WeaponList::Describe(Schema<WeaponList>& schema) {
    schema.Include<GearList>().HANDLER(ClickRuneType00);
    schema.HANDLER(ClickRuneType0).HANDLER(ClickRuneType1).HANDLER(ClickRuneType2).HANDLER(ClickRuneType3);
    schema.HANDLER(ClickRuneType4).HANDLER(ClickRuneType5).HANDLER(ClickRuneType6).HANDLER(ClickRuneType7);
}

void WeaponList::UpdateWindow() {
    auto weapons = Gear::Unplaced<WeaponKind>([this](const WeaponData& weapon) { return IsOnTab(weapon); });
    for (const auto& weapon : weapons) {
        // Grade decides and buff type breaks ties: grade 3 with buff 2 gives 30002, ahead of grade
        // 2 with buff 7 at 20007. Row() is not null here, since Unplaced leaves such items out.
        weapon->m_TempSortPoint = weapon->Row()->m_iBuffType + SortPointsPerGrade * weapon->Row()->m_iGrade;
    }
    // Stable, so equal weapons stay in the order they are owned.
    std::ranges::stable_sort(weapons, std::greater(), &WeaponData::m_TempSortPoint);
    m_SlotList->Show<WeaponInvenSlot>(std::move(weapons));
}

bool WeaponList::IsOnTab(const WeaponData& weapon) const {
    return m_CurSelectRuneType == AllTypes || m_CurSelectRuneType == weapon.Row()->m_iBuffType;
}

void WeaponList::SelectTab(int buffType) {
    m_CurSelectRuneType = buffType;
    UpdateWindow();
}

void EquipList::UpdateWindow() {
    m_SlotList->Show<EquipInvenSlot>(
        Gear::Unplaced<EquipKind>([this](const EquipData& piece) { return IsOnTab(piece); }));
}

void EquipList::UpdateWindow(int slotType) {
    m_CurSelectEquipType = slotType;
    UpdateWindow();
}

bool EquipList::IsOnTab(const EquipData& piece) const {
    return m_CurSelectEquipType == AllTypes || m_CurSelectEquipType == piece.Row()->m_iSlotType;
}
