#include "growth/gear/InvenWindow.h"

#include "core/Game.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/GearCard.h"
#include "growth/gear/GearRules.h"
#include "lobby/field/LobbyCharManager.h"

namespace {

constexpr int LowestKeptQuality = 90;

}  // namespace

void WeaponInvenWindow::Describe(Schema<WeaponInvenWindow>& schema) {
    schema.Include<WeaponList>().HANDLER(ClickDestroyAll).HANDLER(ClickDestroyAll2);
}

void WeaponInvenWindow::CloseWindow() {
    if (!m_isVisible) return;
    WeaponKind::DetailWindow->CloseWindow();
    HideWindow(*this);
}

void WeaponInvenWindow::DismantleGrade(int grade) {
    Gear::DismantleAll<WeaponKind>(
        [&](const WeaponData& weapon) { return weapon.Row()->m_iGrade == grade && IsOnTab(weapon); });
    UpdateWindow();
}

void EquipInvenWindow::Describe(Schema<EquipInvenWindow>& schema) {
    schema.Include<GearList>().HANDLER(ClickEquipType00);
    schema.HANDLER(ClickEquipType0).HANDLER(ClickEquipType1).HANDLER(ClickEquipType2).HANDLER(ClickEquipType3);
    schema.HANDLER(ClickEquipType4).HANDLER(ClickEquipType5).HANDLER(ClickEquipType6).HANDLER(ClickEquipType7);
    schema.HANDLER(ClickDestroyAllCron).HANDLER(ClickDestroyAllMati).HANDLER(ClickDestroyAllCif);
}

void EquipInvenWindow::CloseWindow() {
    if (!m_isVisible) return;
    EquipKind::DetailWindow->CloseWindow();
    HideWindow(*this);
}

void EquipInvenWindow::DismantleFamily(int setFamily) {
    Gear::DismantleAll<EquipKind>(
        [&](const EquipData& piece) { return piece.Row()->m_SetIndex == setFamily && IsOnTab(piece); });
    UpdateWindow();
}

void AngelInvenWindow::Describe(Schema<AngelInvenWindow>& schema) {
    schema.Include<GearList>().HANDLER(ClickDestroy80);
}

void AngelInvenWindow::CloseWindow() {
    if (!m_isVisible) return;
    AngelKind::DetailWindow->CloseWindow();
    HideWindow(*this);
    Gear::ResetPartyStats();
    Main::m_LobbyCharManager->InitMyCharData();
}

void AngelInvenWindow::UpdateWindow() {
    std::ranges::stable_sort(AngelKind::Items(),
                             [](const auto& a, const auto& b) { return AngelPercentSort(*a, *b) < 0; });
    Inventory<AngelData> listed = AngelKind::Items();
    std::erase_if(listed, [](const auto& angel) { return !angel->Row(); });
    m_SlotList->Show<AngelInvenSlot>(std::move(listed));
}

void AngelInvenWindow::RefreshRows() {
    m_SlotList->Refresh();
}

void AngelInvenWindow::ClickDestroy80() {
    Gear::DismantleAll<AngelKind>([](const AngelData& angel) { return angel.m_Percent < LowestKeptQuality; });
    UpdateWindow();
}

int AngelInvenWindow::AngelPercentSort(const AngelData& a, const AngelData& b) {
    return (a.m_Percent < b.m_Percent) - (a.m_Percent > b.m_Percent);
}
