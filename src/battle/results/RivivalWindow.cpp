#include "battle/results/RivivalWindow.h"

#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/StageRows.h"
#include "battle/effects/DropItemManager.h"
#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestListWindow.h"
#include "growth/items/ItemListSlot.h"
#include "growth/party/CharacterLevel.h"
#include "lobby/field/LobbyCharManager.h"

namespace {

constexpr int FirstRebirthFloor = 25;
constexpr int BoxesPerFloor = 10;
constexpr int EnglishBoxesPerFloor = 2;
constexpr int MostExtraLevels = 80;

int RewardBox() {
    return Item::FloorBox(CurrentFloor().m_DropBoxGrade);
}

int RewardBoxCount() {
    const bool isEnglish = Main::m_UserData->m_SelectedLanguageIndex == Language::English;
    return CurrentFloor().m_Index * (isEnglish ? EnglishBoxesPerFloor : BoxesPerFloor);
}

// Only a character who has reached the cap gets it raised.
void RestartCharacters(UserData& user) {
    for (int slot = 0; slot < PartySize; ++slot) {
        int& extraLevels = user.m_AddMaxLevel[slot];
        if (IsAtMaxLevel(slot)) extraLevels = std::min(SaturatingAdd(extraLevels, 1), MostExtraLevels);
        user.m_CurExp[slot] = 0;
    }
}

}  // namespace

void RivivalWindow::Describe(Schema<RivivalWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_RewardBoxSlot).FIELD(m_RewardBoxCntLabel);
    schema.HANDLER(CloseWindow).HANDLER(ClickRivival);
}

void RivivalWindow::OpenWindow() {
    if (m_isVisible) return;
    if (Main::m_UserData->m_CurStageIndex < FirstRebirthFloor) return ShowNotice(Text::RebirthLocked);
    ShowWindow(*this);
    ShowReward();
}

void RivivalWindow::Update() {
    if (m_isVisible && m_ShownFloor != Main::m_UserData->m_CurStageIndex) ShowReward();
}

void RivivalWindow::ShowReward() {
    m_ShownFloor = Main::m_UserData->m_CurStageIndex;
    m_RewardBoxSlot->SetData(RewardBox(), -1);
    m_RewardBoxCntLabel->SetText(
        ErrorList::Message(Text::RebirthReward, CurrentFloor().m_DropBoxGrade, RewardBoxCount()));
}

void RivivalWindow::CloseWindow() {
    HideWindow(*this);
}

void RivivalWindow::ClickRivival() {
    UserData& user = *Main::m_UserData;
    const ItemTable* token = Main::m_GameTableManager->Find_ITM_Table(Item::RebirthToken);
    if (!token || token->m_CurCnt <= 0) return ShowNotice(Text::NoRebirthToken);

    user.AddItem(Item::RebirthToken, -1);
    user.AddItem(RewardBox(), RewardBoxCount());
    QuestListWindow::AddQuestCnt(QuestType::Rivival, 1);
    Main::m_StageManager->SetState(STAGESTATE::LOADINGLOBBY);
    ShowNotice(Text::RebirthDone);

    RestartCharacters(user);
    // The party is back at the first level, also in the town and in what the town tells the other players.
    for (MyStat* stat : Main::m_MyStat) stat->ResetStat();
    Main::m_LobbyCharManager->InitMyCharData();
    user.ResetQuest();
    // The first floor starts at its first wave, as any other change of floor does; it may have far fewer waves.
    user.m_CurStageIndex = 0;
    user.m_CurSubStageIndex = 0;
    ACVWindow::AddACVCnt(Achievement::Rebirths, 1);
    // Coins still on their way to the bag were earned in the life left behind, and would arrive in the new one.
    for (DropItem* drop : Main::m_DropItemManager->Members()) {
        if (drop->m_Enable && drop->Type() == DropItemType::Point) drop->Disable();
    }
    user.SetPoint(0);
    user.SaveData();
    CloseWindow();
}
