/*
 * Opens the popups that describe a weapon or a piece of equipment from its table row alone,
 * filling heading and lines before the window is shown.
 */
#include "growth/gear/InfoWindow.h"

namespace {

constexpr int LevelAboveEveryTier = 999;

}  // namespace

void WeaponInfoWindow::Describe(Schema<WeaponInfoWindow>& schema) {
    schema.Include<GearPopup>().FIELD(m_WeaponPassiveSlot);
}

void WeaponInfoWindow::OpenWindow(const WeaponTable* row) {
    // A request made while the popup is visible is dropped, so its contents stay.
    if (m_isVisible || !row) return;
    ShowHeading(*row);
    ShowLines(m_WeaponPassiveSlot, *row, LevelAboveEveryTier);
    ShowWindow(*this);
}

void EquipInfoWindow::Describe(Schema<EquipInfoWindow>& schema) {
    schema.Include<GearPopup>().FIELD(m_EquipPassiveSlot);
}

void EquipInfoWindow::OpenWindow(const EquipTable* row) {
    if (m_isVisible || !row) return;
    ShowHeading(*row);
    ShowLines(m_EquipPassiveSlot, *row);
    ShowWindow(*this);
}
