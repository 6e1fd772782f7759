/*
 * Plays fights through the HUD and compares what it shows with the state behind it: skill slots,
 * auto play, bars, counters and speech bubbles. Taps and texts are addressed by class and field
 * name, while stats, table rows and timers are written directly. Many widgets follow such a write
 * when the next frame runs, so a Step comes between the change and the check. Spar gives a fight
 * that neither side's plain blows will end, in which the hero attacks by itself.
 */
#include "battle/FightTest.h"
#include "battle/hud/CharTalkWindow.h"
#include "battle/hud/EnemyCharHPBar.h"
#include "battle/hud/MonsterHPBar.h"
#include "battle/hud/MyHPBar.h"
#include "battle/hud/StageWindow.h"
#include "battle/skills/SkillSlot.h"
#include "battle/skills/StageSkillManager.h"
#include "core/options/LanguageSelectWindow.h"
#include "engine/scene/DrawList.h"
#include "playtest/Inspector.h"

using testing::ElementsAre;

class HudTest : public FightTest {
protected:
    static StageWindow& Hud() { return *Main::m_StageWindow; }
    static SkillTable& Skill(int row) { return *Tables().Find_SKT_Table(row); }
    static int64_t ExpOf(int level) { return Tables().Find_LVT_Table(level)->m_iMinExp; }
    // Reads a widget's number by way of the get command; a field that yields none ends the test
    // here.
    float ValueOf(std::string_view field) { return Try(Format("get {0}", field)).value.value(); }

    // Against an enemy that neither falls nor strikes, with the current character free to act.
    void Spar(StageType type = StageType::Normal) {
        Enter(type);
        Enemy().SetMaxHP(1e9);
        Enemy().m_CurAttackInterval = 0;
        Hero().m_isAttacking = false;
    }
};

TEST_F(HudTest, ASkillCostsMPOnceAndCoolsDownAtOneSecondASecond) {
    Skill(0).m_fDefaultCoolTime = 13.4f;
    Spar();
    Tap("SkillSlot.ClickBtn");
    EXPECT_EQ(Hero().m_CurMP, Hero().m_MaxMP - Skill(0).m_DefaultNeedMP);
    // One second takes 13.4 to 12.4, shown as 12. The second tap falls into the cooldown and fires
    // nothing, so the count stays at 1. Thirteen seconds more take the value below 0, where it is
    // not clipped.
    const float left = Skill(0).m_fLeftMyCoolTime;
    Step(1);
    EXPECT_NEAR(Skill(0).m_fLeftMyCoolTime, left - 1, 0.01);
    EXPECT_EQ(TextOf("SkillSlot.m_LeftCoolTimeLabel"), "12");
    Tap("SkillSlot.ClickBtn");
    EXPECT_EQ(Achieved(Achievement::SkillsFired), 1);

    Tap("StageCharSlot.ClickCharBtn", 2);
    Step(13);
    EXPECT_LT(Skill(0).m_fLeftMyCoolTime, 0) << "it cools down while its character waits, too";
}

TEST_F(HudTest, ASkillThatIsLockedOrUnaffordableDoesNotFire) {
    Main::m_LanguageSelectWindow->Select(Language::Spanish);
    Spar();
    EXPECT_EQ(TextOf("SkillSlot.m_OpenLevelLabel", 1), Format("Nv.{0}", Skill(1).m_iOpenLevel))
        << "in the language chosen since the last fight";
    EXPECT_FALSE(IsShowing("SkillSlot.m_NeedMPLabel", 1)) << "its cost stays behind the lock";
    // Calls the handler itself, without going through the widget, so the refusal has to come from
    // the slot. The count of 0 at the end covers this call and the one without MP.
    Main::m_MyStageSkillManager->m_SkillSlot[1]->ClickBtn();

    Hero().m_CurMP = 0;
    Step(Frame);
    EXPECT_TRUE(IsShowing("SkillSlot.m_NoMPMaskObj"));
    EXPECT_FALSE(IsShowing("SkillSlot.m_BtnObj"));
    EXPECT_TRUE(IsShowing("SkillSlot.m_NeedMPLabel"));
    Main::m_MyStageSkillManager->m_SkillSlot[0]->ClickBtn();
    EXPECT_EQ(Achieved(Achievement::SkillsFired), 0);
}

TEST_F(HudTest, AHeldSkillSinksWithItsWholeTileButNotItsSwitch) {
    Spar();
    const std::vector<Behaviour*> slots = Inspector::ObjectsOf("SkillSlot");
    Behaviour& held = *slots.at(0);
    const auto part = [](Behaviour& slot, std::string_view field) {
        return Inspector::FieldOf(slot, field)->GetWidget();
    };
    const Widget& button = *part(held, "m_BtnObj");
    const std::vector<Widget*> tile = {part(held, "m_SkillSprite"), part(held, "m_NeedMPLabel"),
                                       part(held, "m_LeftCoolTimeGauge")};
    const std::vector<Widget*> others = {part(held, "m_AutoSkillToggle"), part(*slots.at(1), "m_SkillSprite")};
    const auto drawn = [&] {
        const DrawList list(m_Driver->GetScene().Root(), DrawList::Scope::All);
        std::map<const Widget*, Rect> found;
        for (const DrawList::Item& item : list.Items()) found[item.widget] = item.ScreenBounds();
        return found;
    };
    const auto atRest = drawn();
    const Vec2 centre = button.ScreenBounds().Centre();
    // The pointer goes down and up at the centre measured at rest, in two separate frames, so the
    // pressed state can be looked at in between.
    m_Driver->RunFrame({{.kind = InputEvent::Kind::PointerDown, .position = centre}});
    const auto pressed = drawn();
    for (Widget* widget : tile) {
        EXPECT_LT(pressed.at(widget).Width(), atRest.at(widget).Width()) << Inspector::Describe(*widget);
        EXPECT_LT(pressed.at(widget).Centre().y, atRest.at(widget).Centre().y) << Inspector::Describe(*widget);
    }
    for (Widget* widget : others) EXPECT_EQ(pressed.at(widget), atRest.at(widget)) << Inspector::Describe(*widget);

    m_Driver->RunFrame({{.kind = InputEvent::Kind::PointerUp, .position = centre}});
    EXPECT_EQ(Achieved(Achievement::SkillsFired), 1);
    EXPECT_EQ(drawn().at(tile.front()), atRest.at(tile.front()));
}

TEST_F(HudTest, AutoPlayFiresTheLastSkillThatIsSwitchedOnForTheStageType) {
    User().m_CurExp[0] = ExpOf(60);
    Spar();
    // Turns skill 3 off for one kind of stage; a 0 in m_AutoSkill stands for off. Auto play then
    // takes skill 2, the last one left on, and with the boss, another kind of stage, skill 3
    // again.
    Tap("SkillSlot.ClickAutoSkill", 3);
    EXPECT_EQ(std::ranges::count(Skill(3).m_AutoSkill, 0), 1);
    Tap("StageWindow.ClickAutoPlay");
    StepUntil([] { return Achieved(Achievement::SkillsFired) == 1; });
    EXPECT_EQ(Hero().m_UseSkillIndex, 2);

    Hud().ClickBossSpawnBtn();
    StepUntil([] { return Achieved(Achievement::SkillsFired) == 2; });
    EXPECT_EQ(Hero().m_UseSkillIndex, 3);
}

TEST_F(HudTest, AutoPlaySwitchesToTheBestOfAllSixteenSkillsAndToTheFirstOfEquals) {
    // With the skills switched off auto play casts nothing, so no cooldown changes the ranking.
    // Character 2's level puts its skills ahead, and the switch comes between 4.5 and 5.5 seconds.
    for (SkillTable& skill : Tables().m_SKT) skill.m_AutoSkill = {};
    User().m_CurExp[2] = ExpOf(60);
    Spar();
    Tap("StageWindow.ClickAutoPlay");
    Step(4.5);
    EXPECT_EQ(Party().m_CurSlotIndex, 0);
    Step(1);
    EXPECT_EQ(Party().m_CurSlotIndex, 2);

    // With every skill cooling alike no character is ahead, and the choice falls on the first.
    for (SkillTable& skill : Tables().m_SKT) skill.m_fLeftMyCoolTime = 100;
    Step(5);
    EXPECT_EQ(Party().m_CurSlotIndex, 0);
}

TEST_F(HudTest, InADuelBothSidesCastButNobodySwitches) {
    // This level would draw auto play to character 2 in an ordinary fight, so staying at 0 shows
    // that a duel has no switching.
    User().m_CurExp[2] = ExpOf(60);
    PvPData& opponent = Enemy().m_PvPData;
    opponent.m_SpawnCharIndex[0] = 1;
    // Skill rows come in fours per character, so character 1 has 4 to 7. At this level 4 and 5 are
    // open and 6 is not. The tiny attack and large HP keep both sides standing.
    opponent.m_iLevel.fill(Skill(5).m_iOpenLevel);
    opponent.m_PvPATK.fill(1);
    opponent.m_PvPHP.fill(1e7f);
    Enter(StageType::PvP);
    Hero().m_isAttacking = false;
    Tap("StageWindow.ClickAutoPlay");

    StepUntil([] { return Skill(4).m_fLeftEnemyCoolTime > 0; });
    EXPECT_LE(Skill(5).m_fLeftEnemyCoolTime, 0) << "one cast at a time";
    StepUntil([] { return Skill(5).m_fLeftEnemyCoolTime > 0; }, 2);
    const float left = Skill(5).m_fLeftEnemyCoolTime;
    Step(6);
    EXPECT_NEAR(Skill(5).m_fLeftEnemyCoolTime, left - 6, 0.01);
    EXPECT_LE(Skill(6).m_fLeftEnemyCoolTime, 0) << "locked";
    EXPECT_EQ(Skill(0).m_fLeftEnemyCoolTime, 0) << "another character's";
    EXPECT_GT(Achieved(Achievement::SkillsFired), 0);
    EXPECT_EQ(Party().m_CurSlotIndex, 0);
}

TEST_F(HudTest, AutoLevelUpBuysAFifthOfALevelForTheWeakest) {
    Spar();
    Tap("StageWindow.ClickAutoLevelUp");
    const int64_t start = ExpOf(40);
    const int64_t span = ExpOf(41) - start;
    // A purchase costs one gold per point of experience and is a fifth of the level's span, unless
    // less is missing to the next level (50) or less gold is held (30). Without gold or at level
    // 120 nothing is bought.
    const struct {
        int64_t exp, gold, bought;
    } cases[] = {
        {start, span, span / 5}, {start + span - 50, span, 50}, {start + span - 50, 30, 30},
        {start, 0, 0},           {ExpOf(120), span, 0},
    };
    for (const auto& [exp, gold, bought] : cases) {
        // Characters 1 and 2 tie as the weakest, and the earlier one gets the purchase.
        User().m_CurExp = {exp + 1, exp, exp, exp + 1};
        User().SetPoint(gold);
        // Purchases come every 2 seconds, and the extra frame lets one fall due within the step.
        Step(2 + Frame);
        EXPECT_THAT(User().m_CurExp, ElementsAre(exp + 1, exp + bought, exp, exp + 1));
        EXPECT_EQ(User().m_Point, gold - bought);
    }

    // A rebirth raises only the caps of those who had reached theirs.
    const int64_t capSpan = ExpOf(121) - ExpOf(120);
    // Characters 1 and 2 both stand at level 120, but 1 has no raised cap and is passed over, so 2
    // gets a fifth of the next span.
    User().m_AddMaxLevel = {0, 0, 1, 0};
    User().m_CurExp = {ExpOf(120) + 1, ExpOf(120), ExpOf(120), ExpOf(120) + 1};
    User().SetPoint(capSpan);
    Step(2 + Frame);
    EXPECT_THAT(User().m_CurExp, ElementsAre(ExpOf(120) + 1, ExpOf(120), ExpOf(120) + capSpan / 5, ExpOf(120) + 1));
    User().SetPoint(span);

    Hud().ClickBossSpawnBtn();
    User().m_CurExp.fill(start);
    Step(3);
    EXPECT_EQ(User().m_Point, span) << "only among a floor's waves";
}

// No one has looked at the heroes since the game started, so the slot has shown no level yet.
TEST_F(HudTest, AutoLevelUpNoticesALevelThatItsFirstPurchaseCompletes) {
    // One point short of level 2, so the purchase is cut to 1 and lands exactly on the level. Four
    // equal heroes leave it to the first.
    User().m_CurExp.fill(ExpOf(2) - 1);
    User().SetPoint(1000);
    Spar();
    Tap("StageWindow.ClickAutoLevelUp");
    Step(2 + Frame);
    ASSERT_EQ(User().m_CurExp[0], ExpOf(2));
    EXPECT_EQ(Achieved(Achievement::CharacterLevel[0]), 2);
    EXPECT_EQ(Main::m_MyStat[0]->m_MaxHP, Tables().Find_LVT_Table(2)->m_iMyHP);
}

TEST_F(HudTest, TheSpeedUpEndsWithTheFight) {
    Spar();
    Tap("StageWindow.Click2XSpeed");
    EXPECT_EQ(Time::Scale(), 1.2f);
    Tap("StageWindow.ClickLobbyBtn");
    RunUntil(STAGESTATE::NONE);
    EXPECT_EQ(Time::Scale(), 1);
    Spar();
    EXPECT_FALSE(Inspector::FieldOf(Hud(), "m_PlaySpeedToggleBtn")->Get<Toggle>()->IsOn());
}

TEST_F(HudTest, TheSpeedBoostShowsWhatIsLeftOfItAsAFightBegins) {
    User().m_fSppedAdsTime = 60;
    Spar();
    Step(1.5);
    EXPECT_THAT(TextOf("StageWindow.m_AutoBuffLeftTime"), testing::StartsWith("0:5"));
    Leave();
    // It runs on in the town, and the loading takes it on by half a second: some of it is left, then none.
    for (const float left : {40.9f, 0.2f}) {
        // 40.9 becomes about 40.4 and shows as 0:40, while 0.2 runs out and hides the label.
        // Waiting for m_isVisible reads the label as soon as the HUD is up.
        User().m_fSppedAdsTime = left;
        Stage().EnterStage(StageType::Normal);
        StepUntil([] { return Hud().m_isVisible; });
        if (left > 1) {
            EXPECT_EQ(TextOf("StageWindow.m_AutoBuffLeftTime"), "0:40");
        } else {
            EXPECT_FALSE(IsShowing("StageWindow.m_AutoBuffLeftTime"));
        }
        Leave();
    }
}

TEST_F(HudTest, EachModeShowsItsOwnCounter) {
    Spar(StageType::SpecialBoss);
    Step(10);
    EXPECT_NEAR(ValueOf("StageWindow.m_LeftTimeBar"), 0.5, 0.01);
    EXPECT_EQ(TextOf("StageBar.m_StageNameLabel"), ErrorList::GetErrorText(Text::SpecialBossTitle));
    Leave();

    User().m_iWeek = 13;
    Spar(StageType::RankingBoss);
    // 3,675.5 seconds are 1 hour, 1 minute and 15.5 seconds; the label drops the hour. It is
    // updated by hand because a Step would let the clock run on.
    Stage().m_PlayTime = 3675.5f;
    Hud().UpdatePlayTimeLabel();
    EXPECT_EQ(TextOf("StageWindow.m_PlayTimeLabel"), "1:15.500");
    EXPECT_EQ(Try("get StageWindow.m_BackGroundSprite").sprite, "bg13");
    Leave();

    Spar(StageType::RankingBoss2);
    EXPECT_FALSE(IsShowing("StageWindow.m_TotalDamageLabel"));
    Hit(12345);
    EXPECT_TRUE(IsShowing("StageWindow.m_TotalDamageLabel"));
    EXPECT_EQ(TextOf("StageWindow.m_TotalDamageLabel"), "12,345");
}

TEST_F(HudTest, ABossOfTheEndlessChainThatFallsQuicklyLeavesTheNextItsWholeWarning) {
    Enter(StageType::RankingBoss2);
    // A warning lasts about 3 seconds. The first boss falls so soon that the end of its warning
    // could come due during the second one, which must still show after 2 seconds and be gone
    // after 3.1.
    Step(1);
    KillEnemy();
    RunUntil(STAGESTATE::SPWAN_RANKINGBOSS2);
    Step(2);
    EXPECT_TRUE(IsShowing("StageWindow.m_BossWarningObj")) << "the last warning's end does not cut this one short";
    Step(1.1);
    EXPECT_FALSE(IsShowing("StageWindow.m_BossWarningObj"));
}

TEST_F(HudTest, TheGroundCoversTheScreenHoweverFarItScrolls) {
    Spar();
    const Widget& ground = *Inspector::FieldOf(Hud(), "m_BackGroundSprite")->GetWidget();
    // Ways below zero, at zero and far out have to leave the screen covered. After the last one
    // the way starts over at 640 instead of growing, and the push has been used up.
    for (const float way : {-50'001.f, 0.f, 999'998.f}) {
        Hud().m_fBackgroundWidth = way;
        Party().m_fHitBgforce = 100;
        Hud().BackGroundScroll(640);
        EXPECT_TRUE(ground.ScreenBounds().Contains(ScreenRect)) << way;
    }
    EXPECT_EQ(Hud().m_fBackgroundWidth, 640);
    EXPECT_EQ(Party().m_fHitBgforce, 0);
}

TEST_F(HudTest, TheStageBarFollowsTheWave) {
    Enter(StageType::Normal);
    EXPECT_EQ(TextOf("StageBar.m_StageNameLabel"), "Emberwood (0/3)");
    // Five waves fill the bar, 20 percent apiece. Holding the hero's attack again in each round
    // leaves the kill to KillEnemy, after the label was read.
    for (const std::string_view progress : {"20%", "40%", "60%", "80%", "100%"}) {
        Hero().m_isAttacking = true;
        Step(1.5);
        EXPECT_EQ(TextOf("StageBar.m_ProgressLabel"), progress);
        KillEnemy();
        RunUntil(STAGESTATE::PLAYING);
    }
    EXPECT_EQ(TextOf("StageBar.m_StageNameLabel"), "Emberwood (1/3)");
    EXPECT_LT(ValueOf("StageBar.m_ProgressBar"), 0.2) << "it starts over and does not sink";
}

TEST_F(HudTest, AnHPBarTrailsALossAndJumpsWithAHeal) {
    Spar();
    EXPECT_EQ(TextOf("EnemyCharHPBar.m_AddHPLabel"), "");
    Hero().AddHP(-250);
    EXPECT_EQ(TextOf("MyHPBar.m_HPLabel"), "750");
    EXPECT_EQ(TextOf("MyHPBar.m_MinHPLabel"), "-250");
    Step(Frame);
    // In one frame the trail covers a tenth of the loss: 1 - 0.25 / 10 = 0.975.
    EXPECT_NEAR(ValueOf("MyHPBar.m_HPBarLerp"), 0.975, 0.001);

    Step(1.5);
    Hero().AddHP(150);
    Step(Frame);
    EXPECT_NEAR(ValueOf("MyHPBar.m_HPBarLerp"), Hero().m_CurHP / 1000, 0.001);
    EXPECT_EQ(Inspector::FieldOf(*Hud().m_CurCharHPBar, "m_MinHPPanel")->Alpha(), 0);

    // Brings the bar up to the billion HP first, so the label counts the hit alone. In float, with
    // steps of 64 at that size, a hit of 20 would be lost.
    Main::m_EnemyHPBar->UpdateHPBar();
    for (const int hit : {97'230, 20}) {
        Hit(static_cast<float>(hit));
        EXPECT_EQ(TextOf("EnemyCharHPBar.m_MinHPLabel"), Format("-{0}", hit)) << "on an enemy of a billion HP";
    }
}

TEST_F(HudTest, AMonstersHPComeInLayers) {
    Enter(StageType::Normal);
    const Color red = Color::FromBytes(237, 28, 36);
    // A layer holds 10,000 HP, and the label counts the layers beneath the front one. At 25,000
    // the front layer has just 5,000 and is full with them; at 19,999 one layer remains below and
    // the front is at 0.9999. Colours go by the place from the top, so the fifth layer of 45,000
    // is red again. A monster of 8,000 has one layer of its own size.
    const struct {
        double maxHP, hp;
        std::string layers;
        float fill;
        Color color;
    } cases[] = {
        {25'000, 25'000, "2", 1, red},
        {25'000, 19'999, "1", 0.9999f, Color::FromBytes(242, 101, 34)},
        {25'000, 9'999, "", 0.9999f, Color::FromBytes(247, 148, 29)},
        {45'000, 2'500, "", 0.25f, red},
        {8'000, 4'000, "", 0.5f, red},
    };
    const auto& bar = *Inspector::FieldOf(*Main::m_MonsterHPBar, "m_FrontHPBar")->Get<ProgressBar>();
    for (const auto& [maxHP, hp, layers, fill, color] : cases) {
        Enemy().SetMaxHP(maxHP);
        Main::m_MonsterHPBar->Init(*Tables().Find_PET_Table(1));
        Enemy().m_CurHP = hp;
        Step(Frame);
        EXPECT_EQ(TextOf("MonsterHPBar.m_LeftHPBarCntLabel"), layers) << hp;
        EXPECT_FLOAT_EQ(bar.Value(), fill) << hp;
        EXPECT_EQ(bar.GetColor(), color) << hp;
    }
}

TEST_F(HudTest, AFreshMonstersTrailFillsUpFromWhatItsTopLayerHolds) {
    Enter(StageType::Normal);
    const auto trail = [this] { return ValueOf("MonsterHPBar.m_FrontHPBarLerp"); };
    for (const auto& [maxHP, first] : {std::pair{20'000.0, 0.25f}, {25'000.0, 0.625f}, {5'000.0, 1.f}}) {
        // Empties the old trail, so that the start is not read from the last monster. A top layer
        // of 10,000 starts the trail at 0.25, one of 5,000 above others at 0.625, and a monster of
        // a single layer has it full at once.
        Enemy().m_CurHP = 0;
        Step(1);
        ASSERT_LT(trail(), 0.001) << "the last one is gone";
        Enemy().SetMaxHP(maxHP);
        Main::m_MonsterHPBar->Init(*Tables().Find_PET_Table(1));
        EXPECT_EQ(ValueOf("MonsterHPBar.m_FrontHPBar"), 1) << maxHP;
        EXPECT_NEAR(trail(), first, 0.001) << maxHP;
        Step(1);
        EXPECT_NEAR(trail(), 1, 0.001) << maxHP;
    }
}

TEST_F(HudTest, BattlePointsRegenerateUnlessThereAreExactlyFive) {
    EXPECT_TRUE(IsShowing("BPBar.m_BPGauge")) << "even before the first point";
    // A point takes 300 seconds: 3,000 away give ten, 400 give one and leave 100 on the gauge, 290
    // give none. From 20, thirty points would be due, but the count stops at 25.
    const struct {
        int held, secondsAway, expected;
    } cases[] = {{4, 3000, 14}, {5, 3000, 5}, {6, 400, 7}, {0, 290, 0}, {20, 9000, 25}};
    for (const auto& [held, secondsAway, expected] : cases) {
        User().SetBP(held);
        User().m_LastGetBPTime = Main::m_ServerTime - secondsAway;
        Step(3);
        EXPECT_EQ(User().m_CurBP, expected) << held;
        // The 2.5 allows for the time that the step adds; the margin of 0.005 is 1.5 of the 300
        // seconds.
        EXPECT_NEAR(ValueOf("BPBar.m_BPGauge"), held == 5 ? 1 : (secondsAway % 300 + 2.5) / 300, 0.005) << held;
    }
}

TEST_F(HudTest, OneBubbleAtATime) {
    Step(10);
    Spar();
    EXPECT_FALSE(IsShowing("CharTalkWindow.m_TalkRoot")) << "the town's time does not count";
    Do("wait CharTalkWindow.m_TalkRoot 4");
    const std::string remark = TextOf("CharTalkWindow.m_TalkText");
    // While a remark is showing, a special talk is dropped and not queued: after the bubble closes
    // it has to be requested again.
    Main::m_CharTalkWindow->ShowSpecialTalk(Text::FirstVictoryTalk);
    EXPECT_EQ(TextOf("CharTalkWindow.m_TalkText"), remark);

    Step(3.1);
    EXPECT_FALSE(IsShowing("CharTalkWindow.m_TalkRoot"));
    Main::m_CharTalkWindow->ShowSpecialTalk(Text::FirstVictoryTalk);
    EXPECT_EQ(TextOf("CharTalkWindow.m_TalkText"), ErrorList::GetErrorText(Text::FirstVictoryTalk));
    Leave();
    EXPECT_FALSE(IsShowing("CharTalkWindow.m_TalkRoot")) << "it does not follow the player into town";
}
