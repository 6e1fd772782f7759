/*
 * Runs the three inventories and their bulk dismantling. An update refills the list, then enables
 * the dismantle buttons that would take something. A click dismantles by the same condition that
 * enabled its button and updates again, so rows and buttons keep up with the stock. Closing a
 * window closes its kind's detail window too.
 */
#include "growth/gear/InvenWindow.h"

#include "core/Game.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/GearCard.h"
#include "growth/gear/GearRules.h"
#include "lobby/field/LobbyCharManager.h"

namespace {

constexpr int LowestKeptQuality = 90;

bool IsBelowKeptQuality(const AngelData& angel) {
    // Strictly below: an angel of 89 percent matches and one of 90 does not.
    return angel.m_Percent < LowestKeptQuality;
}

}  // namespace

void WeaponInvenWindow::Describe(Schema<WeaponInvenWindow>& schema) {
    schema.Include<WeaponList>().FIELD(m_DestroyAllBtns).HANDLER(ClickDestroyAll).HANDLER(ClickDestroyAll2);
}

void WeaponInvenWindow::CloseWindow() {
    if (!m_isVisible) return;
    WeaponKind::DetailWindow->CloseWindow();
    HideWindow(*this);
}

void WeaponInvenWindow::UpdateWindow() {
    // The base fills the list; the qualified name keeps this from calling itself.
    WeaponList::UpdateWindow();
    // Grades count from 1 and the buttons from 0, so grade 1 has button 0.
    for (int grade = 1; grade <= int(m_DestroyAllBtns.size()); ++grade)
        m_DestroyAllBtns[grade - 1]->SetEnabled(Gear::AnyToDismantle<WeaponKind>(OfGradeOnTab(grade)));
}

void WeaponInvenWindow::DismantleGrade(int grade) {
    Gear::DismantleAll<WeaponKind>(OfGradeOnTab(grade));
    UpdateWindow();
}

void EquipInvenWindow::Describe(Schema<EquipInvenWindow>& schema) {
    schema.Include<GearList>().HANDLER(ClickEquipType00);
    schema.HANDLER(ClickEquipType0).HANDLER(ClickEquipType1).HANDLER(ClickEquipType2).HANDLER(ClickEquipType3);
    schema.HANDLER(ClickEquipType4).HANDLER(ClickEquipType5).HANDLER(ClickEquipType6).HANDLER(ClickEquipType7);
    schema.HANDLER(ClickDestroyAllCron).HANDLER(ClickDestroyAllMati).HANDLER(ClickDestroyAllCif);
    schema.FIELD(m_DestroyAllBtns);
}

void EquipInvenWindow::CloseWindow() {
    if (!m_isVisible) return;
    EquipKind::DetailWindow->CloseWindow();
    HideWindow(*this);
}

void EquipInvenWindow::UpdateWindow() {
    EquipList::UpdateWindow();
    for (int family = 0; family < int(m_DestroyAllBtns.size()); ++family)
        m_DestroyAllBtns[family]->SetEnabled(Gear::AnyToDismantle<EquipKind>(OfFamilyOnTab(family)));
}

void EquipInvenWindow::DismantleFamily(int setFamily) {
    Gear::DismantleAll<EquipKind>(OfFamilyOnTab(setFamily));
    UpdateWindow();
}

void AngelInvenWindow::Describe(Schema<AngelInvenWindow>& schema) {
    schema.Include<GearList>().FIELD(m_DestroyBtn).HANDLER(ClickDestroy80);
}

void AngelInvenWindow::CloseWindow() {
    if (!m_isVisible) return;
    AngelKind::DetailWindow->CloseWindow();
    HideWindow(*this);
    // The chosen angel serves the whole party, so the stats of all characters are recomputed on
    // leaving.
    Gear::ResetPartyStats();
    Main::m_LobbyCharManager->InitMyCharData();
}

void AngelInvenWindow::UpdateWindow() {
    // Sorts the player's own stock, not a copy, with the highest percent first; equal angels keep
    // their order.
    std::ranges::stable_sort(AngelKind::Items(),
                             [](const auto& a, const auto& b) { return AngelPercentSort(*a, *b) < 0; });
    // A copy, so that dropping angels without a row takes them off the list but not out of the
    // stock. Unlike the other inventories, this one also lists the item in use.
    Inventory<AngelData> listed = AngelKind::Items();
    std::erase_if(listed, [](const auto& angel) { return !angel->Row(); });
    m_SlotList->Show<AngelInvenSlot>(std::move(listed));
    UpdateDestroyButton();
}

// Redraws the present rows without sorting or refilling, so it suits changes that neither add nor
// remove an angel.
void AngelInvenWindow::RefreshRows() {
    m_SlotList->Refresh();
    UpdateDestroyButton();
}

void AngelInvenWindow::ClickDestroy80() {
    // The chosen angel and those with experience stay, whatever their percent.
    Gear::DismantleAll<AngelKind>(IsBelowKeptQuality);
    UpdateWindow();
}

void AngelInvenWindow::UpdateDestroyButton() {
    m_DestroyBtn->SetEnabled(Gear::AnyToDismantle<AngelKind>(IsBelowKeptQuality));
}

int AngelInvenWindow::AngelPercentSort(const AngelData& a, const AngelData& b) {
    // Negative when a goes first: 95 against 80 gives 0 - 1 = -1.
    return (a.m_Percent < b.m_Percent) - (a.m_Percent > b.m_Percent);
}
