// The part of StageManager that pays for a won or lost fight, and starts its report.

#include "battle/EnemyStat.h"
#include "battle/Ladder.h"
#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/StageRows.h"
#include "battle/actors/MyCharManager.h"
#include "battle/effects/DropItemManager.h"
#include "battle/effects/RewardTextManager.h"
#include "battle/hud/CharTalkWindow.h"
#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestListWindow.h"
#include "growth/gear/GearStat.h"
#include "modes/ranked/DungeonRankingWindow.h"
#include "modes/ranked/RankingRewardWindow.h"

namespace {

// FloorsPerExtraBox divides the floor index, so the share grows by one box after each 20 floors.
constexpr int FloorsPerExtraBox = 20;
constexpr int FewestBossBoxes = 5;
constexpr int MostBossBoxes = 9;
constexpr int EnglishMonsterBoxOdds = 10;
constexpr int EnglishBossBoxes = 3;
constexpr int ConsolationBoxes = 10;

bool IsEnglish() {
    return Main::m_UserData->m_SelectedLanguageIndex == Language::English;
}

bool MayReport() {
    return Main::m_UserData->m_isEdit == 0;
}

// The coins credit themselves when they reach the bag.
void DropPoints(int LevelTable::*column) {
    // The weapon and equipment bonuses are held per slot and are read for the character fighting
    // now. The angel's bonus has no slot and counts for whoever is fighting.
    const int slot = Main::m_MyCharManager->m_CurSlotIndex;
    const float bonusPercent =
        Main::m_WeaponStat->fAddGold[slot] + Main::m_EquipStat->fAddGold[slot] + Main::m_AngelStat->fAddGold;
    // The three bonuses are summed as percentages before they multiply the row's points, so they
    // don't compound: 10, 10 and 5 turn 200 points into 250.
    const int points = ToInt(static_cast<float>(Main::m_EnemyStat->m_pLVT->*column) * (bonusPercent / 100 + 1));
    Main::m_DropItemManager->CreateDropItem(DropItemType::Point, points);
    Main::m_RewardTextManager->AddPoint(points);
}

// One drop is shown whatever the count is, and the full count is credited here at once, unlike the
// coins.
void DropItems(int item, int count) {
    Main::m_DropItemManager->CreateDropItem(DropItemType::Item, item);
    Main::m_UserData->AddItem(item, count);
}

// As far as the day's allowance goes.
void DropFloorBoxes(int count) {
    UserData& user = *Main::m_UserData;
    // The allowance is read again before each box, so a reward of 7 with room for only 2 pays 2
    // and drops the rest without a message.
    for (; count > 0 && user.m_LeftBoxCnt >= 1; --count) {
        DropItems(Item::FloorBox(CurrentFloor().m_DropBoxGrade), 1);
        user.UseGiftBoxValue();
    }
}

void RewardMonster() {
    DropPoints(&LevelTable::m_iNormalMobRewardPoint);
    QuestListWindow::DropQuestItem();
    if (!IsEnglish()) {
        // Integer division makes the steps: floor index 19 gives 0 + 1 = 1 box, and index 45 gives
        // 2 + 1 = 3.
        DropFloorBoxes(Main::m_UserData->m_CurStageIndex / FloorsPerExtraBox + 1);
    } else if (Random::Below(EnglishMonsterBoxOdds) == 0) {
        DropFloorBoxes(1);
    }
    ACVWindow::AddACVCnt(Achievement::WavesWon, 1);
}

// The closer the fight was, the wearier the words.
void SayVictoryLine() {
    constexpr int Steps = Text::LastVictoryTalk - Text::FirstVictoryTalk;
    const MyStat& hero = Main::m_MyCharManager->CurrentStat();
    // Full health gives 0, the first line, and no health gives Steps, the last one. If Steps were
    // 4, a quarter of the health left would give 4 - 1 = 3. The clamp keeps the text index within
    // the talk lines when health lies outside its normal range.
    const int lost = std::clamp(ToInt(Steps - hero.m_CurHP / hero.m_MaxHP * Steps), 0, Steps);
    Main::m_CharTalkWindow->ShowSpecialTalk(Text::FirstVictoryTalk + lost);
}

void RewardFloorBoss() {
    DropPoints(&LevelTable::m_iBossMobRewardPoint);
    QuestListWindow::DropQuestItem();
    ACVWindow::AddACVCnt(Achievement::FloorBossesBeaten, 1);
    SayVictoryLine();
    DropFloorBoxes(IsEnglish() ? EnglishBossBoxes : Random::Between(FewestBossBoxes, MostBossBoxes));
}

}  // namespace

// Ladder fights are settled first and leave early, so the switch sees only the stage types without
// a ladder. Its default case pays for an ordinary wave monster.
void StageManager::RewardVictory() {
    if (const Ladder* ladder = Ladder::Of(m_StageType)) {
        if (MayReport()) StartRoutine(ReportLadderWin(ladder->reportWin()));
        return ladder->openWinWindow();
    }
    switch (m_StageType) {
        // AutoClickSpawnBoss does nothing while this flag is set, so a beaten boss is what lets
        // the next floors call theirs automatically again.
        case StageType::Normal_Boss: m_isStageFirstDie = false; return RewardFloorBoss();
        case StageType::SpecialBoss:
            return DropItems(CurrentSpecialBoss().m_iDropItemIndex, CurrentSpecialBoss().m_DropBoxCnt);
        case StageType::RankingBoss:
            DropPoints(&LevelTable::m_iNormalMobRewardPoint);
            if (MayReport()) StartRoutine(Main::m_InfinityDungeonRankingWindow->REQ_EndInfinityDungeon());
            return;
        // A win here is only one link of the chain, so it pays coins and sends no report.
        // RewardDefeat reports the run when it ends.
        case StageType::RankingBoss2: return DropPoints(&LevelTable::m_iBossMobRewardPoint);
        default: return RewardMonster();
    }
}

// Only the ladders and the endless chain have something to do after a defeat. On the other stage
// types this pays and reports nothing.
void StageManager::RewardDefeat() {
    if (const Ladder* ladder = Ladder::Of(m_StageType)) {
        // The bag is credited here and the window is given the same item and count, so the two
        // calls must stay in step.
        Main::m_UserData->AddItem(ladder->consolationBox, ConsolationBoxes);
        Main::m_RankingRewardWindow->OpenWindow(ErrorList::Message(Text::LadderDefeat), 0, ladder->consolationBox,
                                                ConsolationBoxes);
    } else if (m_StageType == StageType::RankingBoss2) {
        StartRoutine(Main::m_InfinityDungeon2RankingWindow->REQ_EndInfinityDungeon2());
    }
}

// Puts the higher grade first. The comparison has to stay strict, because standard sorting needs
// equal grades to count as equivalent.
bool StageManager::PetCardListGradeSort(const PetTable& a, const PetTable& b) {
    return a.m_iGrade > b.m_iGrade;
}

bool StageManager::ItemListGradeSort(const ItemTable& a, const ItemTable& b) {
    return a.m_iGrade > b.m_iGrade;
}
