/*
 * Shows an item by its table position: SetData finds the row in its kind's table, and the base
 * sets the icon and the grade tile from it, or clears the icon and uses grade 0 if the row is
 * null.
 */
#include "growth/gear/GearSlot.h"

#include "core/CommonFuctions.h"
#include "core/Main.h"
#include "core/tables/GameTableManager.h"

void GearSlot::Describe(Schema<GearSlot>& schema) {
    schema.FIELD(m_IconSprite).FIELD(m_GradeSprite);
}

void GearSlot::Show(std::string_view icon, int grade) {
    m_IconSprite->SetSprite(icon);
    m_GradeSprite->SetSprite(CommonFuctions::GetGradeSpriteFileName(grade));
}

void WeaponSlot::SetData(int tablePosition) {
    Show(Main::m_GameTableManager->Find_WPT_Table(tablePosition));
}

void EquipSlot::SetData(int tablePosition) {
    Show(Main::m_GameTableManager->Find_EQP_Table(tablePosition));
}

void AngelSlot::SetData(int tablePosition) {
    Show(Main::m_GameTableManager->Find_ANG_Table(tablePosition));
}
