/*
 * Shows the floors of one difficulty and asks about moving to the one clicked. A tab turns its
 * difficulty into an offset into the floor table, the refill reads the rows from there on, and the
 * offset stays for the next opening. Rows compare their floor with the player's progress to choose
 * banner and marks, and to accept or refuse a click.
 */
#include "modes/stages/NormalStageListWindow.h"

#include "battle/StageRows.h"
#include "core/Game.h"
#include "ui/PanelShowManager.h"

bool IsFloorReached(const StageTable& floor) {
    // The highest index itself counts: with m_MaxClearStageIndex at 4, floors 0 to 4 pass and 5
    // does not.
    return floor.m_Index <= Main::m_UserData->m_MaxClearStageIndex;
}

std::string FloorBanner(const StageTable& floor, bool isLit) {
    return Format(isLit ? "stage{0}" : "stage{0}_off", floor.m_bgFileName);
}

void NormalStageListWindow::Describe(Schema<NormalStageListWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).FIELD(m_LockPanel);
    schema.HANDLER(CloseWindow).HANDLER(ClickNormal).HANDLER(ClickHard).HANDLER(ClickHell);
}

void NormalStageListWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateStageList();
    ShowWindow(*this);
}

void NormalStageListWindow::CloseWindow() {
    HideWindow(*this);
}

void NormalStageListWindow::ShowDifficulty(int difficulty) {
    m_LockPanel->Hide();
    // Difficulty 1 gives offset 15, so positions 15 to 29 are listed.
    m_DiffListOffset = difficulty * FloorsPerDifficulty;
    // Emptying the list makes its count 0, so the refill starts at the top instead of keeping the
    // old tab's scroll.
    m_SlotList->ClearList();
    UpdateStageList();
}

void NormalStageListWindow::UpdateStageList() {
    std::vector<const StageTable*> floors;
    for (int position = m_DiffListOffset; position < m_DiffListOffset + FloorsPerDifficulty; ++position) {
        const StageTable* floor = Main::m_GameTableManager->Find_SST_Table(position);
        // A missing row is logged and skipped, so the list can be shorter than fifteen.
        floor ? floors.push_back(floor) : Log::Error("The floor table has no row {0}", position);
    }
    const auto scroll = m_SlotList->Count() > 0 ? RowList::Scroll::Keep : RowList::Scroll::ToTop;
    m_SlotList->Show<NormalStageListSlot>(std::move(floors), scroll);
}

void NormalStageListSlot::Describe(Schema<NormalStageListSlot>& schema) {
    schema.FIELD(m_StageBg).FIELD(m_StageNumberLabel).FIELD(m_StageNameLabel).FIELD(m_StageLevelLabel);
    schema.FIELD(m_DropPetRoot).FIELD(m_BossFaceSprite).FIELD(m_CurStageObj).FIELD(m_ClearStageObj).HANDLER(ClickBtn);
}

void NormalStageListSlot::SetData(const StageTable* floor) {
    m_pSST = floor;
    m_isClear = IsFloorReached(*floor);
    const bool isCurrent = floor->m_Index == Main::m_UserData->m_CurStageIndex;

    m_StageNumberLabel->SetText(ToText(floor->m_Index + 1));
    m_StageNameLabel->SetText(floor->m_Name.Get());
    m_StageLevelLabel->SetText(ErrorList::Message(Text::LevelRange, floor->m_iMinLevel, floor->m_iMaxLevel));
    // The current floor is lit even when it lies beyond the highest index reached.
    m_StageBg->SetSprite(FloorBanner(*floor, m_isClear || isCurrent));
    m_DropPetRoot->SetActive(m_isClear || isCurrent);
    m_BossFaceSprite->SetSprite(MonsterRow(floor->m_SpawnBossIndex).m_FaceSpriteFileName);
    m_CurStageObj->SetActive(isCurrent);
    // Strictly less, unlike IsFloorReached: the floor at m_MaxClearStageIndex itself can be chosen
    // but has no clear mark.
    m_ClearStageObj->SetActive(floor->m_Index < Main::m_UserData->m_MaxClearStageIndex);
}

void NormalStageListSlot::ClickBtn() {
    if (!m_isClear) return ShowNotice(Text::FloorLocked);
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ResetStageIndex,
                                           ErrorList::GetErrorText(Text::AskMoveToFloor), m_pSST->m_Index);
}
