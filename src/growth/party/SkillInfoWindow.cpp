/*
 * Shows skills with their runes and lets one rune be chosen for each. Data runs down from the
 * window to the skill slots and on to their rune slots. A click runs back up: the rune slot writes
 * its position into the shared SkillTable row and asks its parent to redraw. The toggles and the
 * description are both derived from that row.
 */
#include "growth/party/SkillInfoWindow.h"

#include "core/Game.h"
#include "growth/party/CharacterLevel.h"

namespace {

// Null when the skill has no rune there.
const RuneTable* RuneOf(const SkillTable& skill, int arrayIndex) {
    // The stored choice is passed in unchecked by UpdateRuneDescription, so an index outside the
    // array has to mean no rune.
    if (arrayIndex < 0 || arrayIndex >= std::ssize(skill.m_RuneIndex)) return nullptr;
    return Main::m_GameTableManager->Find_RNT_Table(skill.m_RuneIndex[arrayIndex]);
}

}  // namespace

void RuneSlot::Describe(Schema<RuneSlot>& schema) {
    schema.FIELD(m_Toggle).FIELD(m_RuneSprite).FIELD(m_RuneLockSpriteObj).FIELD(m_RuneUnLockLevelLabel);
    schema.HANDLER(ClickBtn);
}

void RuneSlot::SetData(SkillTable* skill, int arrayIndex, SkillInfoSlot* parent) {
    // Stored before the early return, because ShowChoice is called on hidden slots too and reads
    // the skill.
    m_pSKT = skill;
    m_iArrayIndex = arrayIndex;
    m_ParentSkillInfoSlot = parent;
    const RuneTable* rune = RuneOf(*skill, arrayIndex);
    SetActive(rune != nullptr);
    if (!rune) return;

    // Reaching the level is enough: a rune for level 30 is locked at 29 and open at 30.
    const bool isLocked = CharacterLevel(skill->m_SlotIndex) < rune->m_UnLockLevel;
    m_RuneSprite->SetSprite(rune->m_IconFileName);
    m_Toggle->SetEnabled(!isLocked);
    m_RuneLockSpriteObj->SetActive(isLocked);
    m_RuneUnLockLevelLabel->SetText(ErrorList::Message(Text::RuneOpensAtLevel, rune->m_UnLockLevel));
}

void RuneSlot::ShowChoice() {
    m_Toggle->SetOn(m_pSKT->m_UseRuneArrayIndex == m_iArrayIndex);
}

void RuneSlot::ClickBtn() {
    int& choice = m_pSKT->m_UseRuneArrayIndex;
    // With 2 chosen, a click on slot 2 clears the choice and a click on slot 1 makes it 1.
    choice = choice == m_iArrayIndex ? SkillTable::NoRune : m_iArrayIndex;
    // The parent redraws every toggle, since the rune chosen before belongs to another slot.
    m_ParentSkillInfoSlot->UpdateRuneDescription();
}

void SkillInfoSlot::Describe(Schema<SkillInfoSlot>& schema) {
    schema.FIELD(m_SkillIconSprite).FIELD(m_SkillNameLabel).FIELD(m_SkillDescriptionLabel);
    schema.FIELD(m_RuneDescriptionLabel).FIELD(m_RuneSlot);
}

void SkillInfoSlot::SetData(SkillTable* skill) {
    SetActive(skill != nullptr);
    if (!skill) return;
    m_pSKT = skill;
    m_SkillIconSprite->SetSprite(skill->m_IconFileName);
    m_SkillNameLabel->SetText(skill->m_Name.Get());
    m_SkillDescriptionLabel->SetText(skill->m_Description.Get());
    // All rune slots need their skill before UpdateRuneDescription, which calls ShowChoice on
    // each.
    for (int i = 0; i < std::ssize(m_RuneSlot); ++i) m_RuneSlot[i]->SetData(skill, i, this);
    UpdateRuneDescription();
}

void SkillInfoSlot::UpdateRuneDescription() {
    for (RuneSlot* slot : m_RuneSlot) slot->ShowChoice();
    const RuneTable* rune = RuneOf(*m_pSKT, m_pSKT->m_UseRuneArrayIndex);
    m_RuneDescriptionLabel->SetText(rune ? rune->m_Description.Get() : ErrorList::GetErrorText(Text::NoRuneChosen));
}

void SkillInfoWindow::Describe(Schema<SkillInfoWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SkillInfoSlot).HANDLER(CloseWindow);
}

void SkillInfoWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateWindow();
    ShowWindow(*this);
}

void SkillInfoWindow::CloseWindow() {
    HideWindow(*this);
}

void SkillInfoWindow::UpdateWindow() {
    for (int i = 0; i < std::ssize(m_SkillInfoSlot); ++i) {
        // The slot's position is the table key, and a skill that is not found hides its slot.
        m_SkillInfoSlot[i]->SetData(Main::m_GameTableManager->Find_SKT_Table(i));
    }
}
