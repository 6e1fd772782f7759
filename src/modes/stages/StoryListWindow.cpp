/*
 * Lists the floors that have a story and plays it again on a click. Each row asks the floor list's
 * helper whether its floor is reached, once for the banner and again at the click.
 */
#include "modes/stages/StoryListWindow.h"

#include "battle/TalkWindowManager.h"
#include "core/Game.h"
#include "modes/stages/NormalStageListWindow.h"

void StoryListWindow::Describe(Schema<StoryListWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).HANDLER(CloseWindow).HANDLER(ClickAreaBoss).HANDLER(ClickBossKing);
}

void StoryListWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateBossStageList();
    ShowWindow(*this);
}

void StoryListWindow::CloseWindow() {
    HideWindow(*this);
}

void StoryListWindow::UpdateBossStageList() {
    // The Korean text decides for every language, so a floor without it is left out even if
    // another language has one.
    const auto hasStory = [](const StageTable& floor) { return !floor.Talk[Language::Korean].empty(); };
    m_SlotList->Show<StoryListSlot>(Main::m_GameTableManager->m_SST.Where(hasStory));
}

void StoryListSlot::Describe(Schema<StoryListSlot>& schema) {
    schema.FIELD(m_StageBg).FIELD(m_StageNameLabel).HANDLER(ClickBtn);
}

void StoryListSlot::SetData(const StageTable* floor) {
    m_pSST = floor;
    m_StageBg->SetSprite(FloorBanner(*floor, IsFloorReached(*floor)));
    m_StageNameLabel->SetText(Format("{0}. {1}", floor->m_Index + 1, floor->m_Name.Get()));
}

void StoryListSlot::ClickBtn() {
    if (!IsFloorReached(*m_pSST)) return ShowNotice(Text::StoryLocked);
    // Backgrounds repeat with each difficulty: index 0 gives 1, 14 gives 15, and 15 gives 1 again.
    const int background = m_pSST->m_Index % NormalStageListWindow::FloorsPerDifficulty + 1;
    Main::m_TalkWindowManager->OpenWindow(m_pSST->Talk.Get(), background);
}
