/*
 * Puts a picked item into the deck slot named at opening. OpenWindow stores the slot's index, and
 * Place later writes the id there, in the deck of whichever character the deck window is showing
 * at that moment.
 */
#include "growth/gear/SettingInvenWindow.h"

#include "core/progress/QuestListWindow.h"
#include "growth/gear/GearRules.h"
#include "growth/gear/SettingWindow.h"

template <class Kind, class List>
void SettingInvenWindow<Kind, List>::Place(int id) {
    // An item that is already placed is ignored: nothing is written, no quest count is added and
    // the picker stays open.
    if (isExistCurDeck(id)) return;
    Kind::DeckWindow->ShownDeck()[m_SettingSlotArrayIndex] = id;
    QuestListWindow::AddQuestCnt(Kind::PlacingQuest, 1);
    this->CloseWindow();
    Kind::DeckWindow->UpdateWindow();
}

template <class Kind, class List>
bool SettingInvenWindow<Kind, List>::isExistCurDeck(int id) {
    return Gear::IsPlaced<Kind>(id);
}

// The template's bodies are in a source file, so a Kind without a line here would fail to link.
template class SettingInvenWindow<WeaponKind, WeaponList>;
template class SettingInvenWindow<EquipKind, EquipList>;

void WeaponSettingInvenWindow::OpenWindow(int deckSlot) {
    if (m_isVisible) return;
    m_SettingSlotArrayIndex = deckSlot;
    OpenList();
}

void EquipSettingInvenWindow::OpenWindow(int deckSlot, int slotType) {
    if (m_isVisible) return;
    m_SettingSlotArrayIndex = deckSlot;
    m_CurSelectEquipType = slotType;
    OpenList();
}
