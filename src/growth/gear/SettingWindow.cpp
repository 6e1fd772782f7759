/*
 * Shows one character's deck at a time and redraws it after a change. The party's decks lie end to
 * end, and m_CurShowDeckIndex picks the run that ShownDeck returns as a span, so writing through
 * that span changes the deck itself. Redraws go through UpdateWindow, which fills the slots,
 * recomputes the party's stats and then calls the ShowSummary of the weapon or equipment window.
 */
#include "growth/gear/SettingWindow.h"

#include "battle/actors/HeroModel.h"
#include "core/Game.h"
#include "growth/gear/GearRules.h"
#include "growth/gear/GearStat.h"
#include "growth/gear/InvenWindow.h"
#include "growth/gear/SettingInvenWindow.h"

namespace {

// The length of a row that DeleteLine clears. The header divides the deck by the same 5 to size
// m_DeleteLineBtns, so the two must change together.
constexpr int SlotsPerLine = 5;

}  // namespace

template <class Kind>
void SettingWindow<Kind>::Describe(Schema<SettingWindow>& schema) {
    schema.template Include<GearWindow>().FIELD(m_SubWaeponSlot).FIELD(m_SlotBtns).FIELD(m_CharFaceSprite);
    schema.HANDLER(ClickSlot1).HANDLER(ClickSlot2).HANDLER(ClickSlot3).HANDLER(ClickSlot4).HANDLER(ClickInvenBtn);
}

template <class Kind>
void SettingWindow<Kind>::OpenWindow() {
    if (m_isVisible) return;
    // Closing leaves the index alone, so the window reopens on the character it showed last, with
    // slots and stats redrawn.
    ShowCharacter(m_CurShowDeckIndex);
    ShowWindow(*this);
}

template <class Kind>
void SettingWindow<Kind>::CloseWindow() {
    // The picker writes into the deck shown here, so it must not outlast this window.
    Kind::Picker->CloseWindow();
    HideWindow(*this);
}

template <class Kind>
void SettingWindow<Kind>::UpdateWindow() {
    for (int slot = 0; slot < Kind::DeckSize; ++slot)
        m_SubWaeponSlot[slot]->SetData(Kind::Find(ShownDeck()[slot]), slot);
    // Has to come before ShowSummary, which reads the recomputed stats.
    Gear::ResetPartyStats();
    ShowSummary();
}

template <class Kind>
void SettingWindow<Kind>::ClickInvenBtn() {
    Kind::InventoryWindow->OpenWindow();
}

template <class Kind>
void SettingWindow<Kind>::ShowCharacter(int character) {
    m_CurShowDeckIndex = character;
    m_SlotBtns[character]->SetOn(true);
    m_CharFaceSprite->SetSprite(HeroFace(character));
    UpdateWindow();
}

template class SettingWindow<WeaponKind>;
template class SettingWindow<EquipKind>;

void WeaponSettingWindow::Describe(Schema<WeaponSettingWindow>& schema) {
    schema.Include<SettingWindow>().FIELD(m_AddStatLabel).FIELD(m_DeleteLineBtns);
    schema.HANDLER(DeleteLine0).HANDLER(DeleteLine1).HANDLER(DeleteLine2).HANDLER(DeleteLine3).HANDLER(DeleteLine4);
}

void WeaponSettingWindow::DeleteLine(int line) {
    std::ranges::fill(ShownDeck().subspan(line * SlotsPerLine, SlotsPerLine), UserData::None);
    UpdateWindow();
}

void WeaponSettingWindow::ShowSummary() {
    for (int buffType = 0; buffType < BuffType::Count; ++buffType) {
        const PartyBonus& bonus = *Main::m_WeaponStat->BonusOf(buffType);
        // A bonus holds one value per character, and only the shown character's is displayed.
        m_AddStatLabel[buffType]->SetText(Gear::BuffText(buffType, bonus[m_CurShowDeckIndex]));
    }
    for (int line = 0; line < int(m_DeleteLineBtns.size()); ++line) {
        const std::span<int> slots = ShownDeck().subspan(line * SlotsPerLine, SlotsPerLine);
        // An id counts only if it still finds a weapon, so a row of None, or of ids that find
        // nothing, leaves its button greyed.
        m_DeleteLineBtns[line]->SetEnabled(
            std::ranges::any_of(slots, [](int id) { return WeaponKind::Find(id) != nullptr; }));
    }
}

void EquipSettingWindow::Describe(Schema<EquipSettingWindow>& schema) {
    schema.Include<SettingWindow>().FIELD(m_ActiveSetNameAndExplain).FIELD(m_NoSetNote);
}

void EquipSettingWindow::ShowSummary() {
    // The active sets of the party lie end to end as the decks do, with ActiveSetsPerCharacter
    // entries for each character.
    const auto active =
        std::span(Main::m_EquipStat->m_CurActiveSetIndex).subspan(m_CurShowDeckIndex * ActiveSetsPerCharacter);
    for (int place = 0; place < ActiveSetsPerCharacter; ++place) {
        const SetTable* set = Main::m_GameTableManager->Find_SET_Table(active[place]);
        m_ActiveSetNameAndExplain[place]->SetText(set ? Format("{0}\n {1}", set->SetName.Get(), set->BuffText.Get())
                                                      : "");
    }
    // The first place alone decides, which relies on active sets filling the places from the
    // front.
    m_NoSetNote->SetActive(active.front() == EquipStat::NoSet);
}
