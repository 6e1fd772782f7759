#include "battle/EnemyStat.h"
#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/TalkWindowManager.h"
#include "battle/effects/DamageTextManager.h"
#include "battle/effects/DropItemManager.h"
#include "battle/effects/EnchantUpValueTextManager.h"
#include "battle/effects/RewardTextManager.h"
#include "battle/hud/CharTalkWindow.h"
#include "battle/hud/StageWindow.h"
#include "playtest/Inspector.h"
#include "tours/Tour.h"

namespace {

bool IsFighting() {
    return Main::m_StageManager->IsPlaying();
}

}  // namespace

TOUR(FirstFloor) {
    Main::m_StageManager->EnterStage(StageType::Normal);
    Do("wait TalkWindowManager.m_MainPanel");
    Look("story-right");
    Tap("TalkWindowManager.ClickBtn");
    Look("story-left");
    while (Main::m_TalkWindowManager->m_isVisible) Tap("TalkWindowManager.ClickBtn");

    StepUntil(IsFighting);
    Tap("SkillSlot.ClickBtn");
    Look("hud-skill", 0.4);

    Main::m_RewardTextManager->AddPoint(2'500);
    Main::m_DropItemManager->CreateDropItem(DropItemType::Point, 2'500);
    Main::m_DropItemManager->CreateDropItem(DropItemType::Item, Item::FirstFloorBox);
    Main::m_StageWindow->m_NormalBossBtnObj->SetActive(true);
    Main::m_EnchantUpValueTextManager->AddText(ErrorList::Message(Text::LevelUpGain, 20, 200));
    Look("hud-drops", 0.9);
    Tap("StageWindow.ClickBossSpawnBtn");
    Look("hud-warning", 1.5);
}

TOUR(BossFights) {
    User().m_CurExp.fill(Tables().Find_LVT_Table(110)->m_iMinExp);
    User().m_CurBossStageIndex = 30;
    User().m_fSppedAdsTime = 600;
    for (const StageType type : {StageType::SpecialBoss, StageType::RankingBoss, StageType::RankingBoss2}) {
        Main::m_StageManager->EnterStage(type);
        Step(1);
        StepUntil(IsFighting);
        Main::m_EnemyStat->SetMaxHP(4'321'000);
        Main::m_EnemyStat->m_CurAttackInterval = 0;
        Tap("StageWindow.ClickAutoPlay");
        Step(3);
        Main::m_EnemyDamageTextManager->AddDamageText(12'480, true);
        Look(Format("hud-mode{0}", static_cast<int>(type)), 0.2);
    }
}

TOUR(Duel) {
    User().m_CurExp.fill(Tables().Find_LVT_Table(25)->m_iMinExp);
    User().m_PvPSpawnIndex = {1, 0, 2, 3};
    PvPData& opponent = Main::m_EnemyStat->m_PvPData;
    opponent.LoadPvPDataState("", 1);
    opponent.m_iLevel.fill(20);
    opponent.m_PvPATK.fill(40);
    opponent.m_PvPHP.fill(8'000);
    Main::m_StageManager->EnterStage(StageType::PvP);
    StepUntil(IsFighting);
    Main::m_MyStat[1]->AddMP(-85);
    Step(1);
    Main::m_CharTalkWindow->ShowSpecialTalk(Text::FirstVictoryTalk);
    Look("hud-duel");
}

TOUR(EveryLine) {
    for (const StageTable& floor : Tables().m_SST) {
        Main::m_TalkWindowManager->OpenWindow(floor.Talk.Get(), 1);
        while (Main::m_TalkWindowManager->m_isVisible) {
            EXPECT_THAT(Inspector::Problems(), testing::IsEmpty()) << "in the story of floor " << floor.m_Index;
            Main::m_TalkWindowManager->ClickBtn();
        }
    }
    Main::m_StageWindow->OpenWindow();
    for (const CharTalkTable& remark : Tables().m_CTT) {
        Main::m_CharTalkWindow->ShowTalk(remark.Talk.Get());
        Step(0.2);
        EXPECT_THAT(Inspector::Problems(), testing::IsEmpty());
        Step(3);
    }
}
