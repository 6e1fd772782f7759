/*
 * Checks the player's record: its conversion to and from text, the rules for counts, balances and
 * item ids, and what survives a restart. Most tests load a text with one of the Load methods and
 * compare it with what the matching Create method writes. Loading is lenient about length, so that
 * shorter and longer texts still work, but a character info text below a minimum length is
 * refused.
 */
#include "battle/MyStat.h"
#include "core/net/PHPServerLayer.h"
#include "lobby/field/RaidBossManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// A character info text whose value k is 1000 + k, but for those that are written the same whatever was read.
std::string NumberedCharInfo(int count = 80) {
    const std::map<int, int> fixed{{7, 0}, {8, 1}, {9, 2}, {10, 3}, {11, 0}, {33, Language::English}};
    std::string text = "1000";
    for (int k = 1; k < count; ++k) text += Format(",{0}", fixed.contains(k) ? fixed.at(k) : 1000 + k);
    return text;
}

using PlayerRecord = GameTest;

TEST_F(PlayerRecord, EveryCharInfoValueHasItsPlace) {
    UserData& user = User();
    ASSERT_TRUE(user.LoadMyCharInfoState(NumberedCharInfo()));
    // The round trip alone would miss two fields swapped in both reading and writing, so the
    // checks below also tie members to their positions.
    EXPECT_EQ(user.CreateCharInfoString(), NumberedCharInfo());

    // Expects the members to hold consecutive positions starting at first: expectFrom(34, a, b)
    // wants 1034 and 1035. The members differ in type, so they are compared as double, which holds
    // these small numbers exactly.
    const auto expectFrom = [](int first, auto... values) {
        for (const double value : {static_cast<double>(values)...}) EXPECT_EQ(value, 1000 + first++);
    };
    expectFrom(0, user.m_Point, user.m_HaveJewel, user.m_CurStageIndex, user.m_CurExp[0]);
    // The sixteen rune entries start at position 12, so the entry of row 15 is at 27 and the first
    // pet follows at 28.
    expectFrom(27, Tables().Find_SKT_Table(15)->m_UseRuneArrayIndex, user.m_SelectedPetIndex[0]);
    expectFrom(34, user.m_LastMakeWeaponID, user.m_LastPauseTime, user.m_GetPauseTimeRewardPoint,
               user.m_MaxClearStageIndex, user.m_CurSubStageIndex, user.m_CurBP, user.m_LastGetAdsTime,
               user.m_NextGetLevelReward, user.m_LastGetBPTime, user.m_MaxClearBossStageIndex, user.m_LobbyCharIndex,
               user.m_LobbyBGIndex, user.m_FaceBookRubyEventState, user.m_fSppedAdsTime);
    expectFrom(49, user.m_LeftBoxCnt, user.m_AddGiftBoxCnt, user.m_RunePoint, user.m_LastMakeEquipID,
               user.m_WeaponPoint, user.m_iTimeRankingEndCoolTime, user.m_iInfinityRankingEndCoolTime,
               user.m_iPvPEndCoolTime, user.m_CurSkinIndex[0]);
    expectFrom(61, user.m_CurSelectedSkinIndex, user.m_iTournament2EndCoolTime, user.m_iTournament4EndCoolTime,
               user.m_iTournament3EndCoolTime, user.m_PlayTime, user.m_AddMaxLevel[0]);
    expectFrom(75, Main::m_RaidBossManager[4]->m_CurBossHP, user.m_LastMakeAngelID, user.m_CurSelectedAngelIndex);
    // This position is kept as text, not as a number, and so is the angel's name at 78.
    EXPECT_EQ(user.GiftBoxResetDay, "1048");
    EXPECT_EQ(user.m_CurSelectedAngelName, "1078");
    EXPECT_EQ(user.m_AngelPoint, 1079);
}

TEST_F(PlayerRecord, AnOlderCharInfoIsReadUpToItsLastWholeUnit) {
    UserData& user = User();
    // Sixty values end at position 59. The four skins would take 57 to 60, so the three that are
    // present are dropped as an incomplete group, and everything after them stays 0.
    ASSERT_TRUE(user.LoadMyCharInfoState(NumberedCharInfo(60)));
    EXPECT_EQ(user.m_iPvPEndCoolTime, 1056);
    EXPECT_THAT(user.m_CurSkinIndex, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(user.m_iTournament2EndCoolTime, 0);

    // The text carries English at position 33, yet loading leaves the chosen Spanish alone. The
    // comma at the end does no harm either.
    user.m_SelectedLanguageIndex = Language::Spanish;
    EXPECT_TRUE(user.LoadMyCharInfoState(NumberedCharInfo() + ","));
    EXPECT_EQ(user.m_SelectedLanguageIndex, Language::Spanish);
    // The shortest text accepted has 48 values.
    EXPECT_TRUE(user.LoadMyCharInfoState(NumberedCharInfo(48)));
    EXPECT_FALSE(user.LoadMyCharInfoState(NumberedCharInfo(47)));
}

TEST_F(PlayerRecord, ListsMayBeShorterOrLongerThanTheirTables) {
    UserData& user = User();
    // Set beforehand to show that a short list replaces just the entries it has: the third quest
    // keeps its 2.
    Tables().Find_QST_Table(2)->m_QuestState = 2;
    ASSERT_TRUE(user.LoadQuestState("1,0"));
    EXPECT_THAT(user.CreateQuestState(), StartsWith("1,0,2,0,"));
    const std::string items = user.CreateInvenItemCntState();
    // Two values more than there are items; the surplus is ignored.
    ASSERT_TRUE(user.LoadInvenItemCntState(items + ",7,8"));
    EXPECT_EQ(user.CreateInvenItemCntState(), items);

    // The comma at the end does not add a third value, so the entries after -1 stay 0.
    ASSERT_TRUE(user.LoadEquipDeckState("5,-1,"));
    EXPECT_THAT(user.CreateEquipDeckState(), AllOf(StartsWith("5,-1,0,"), EndsWith(",0,")));
    EXPECT_EQ(Split(user.CreateWeaponDeckState(), ',').size(), 100u);

    // After the bar 0,1,0 is taken and the entries beyond keep their 1. The single 0 before the
    // bar leaves no trace: twenty 1s are written there.
    ASSERT_TRUE(user.LoadAutoSkillState("0|0,1,0"));
    EXPECT_THAT(user.CreateAutoSkillState(), StartsWith("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1|0,1,0,1,1,"));
}

TEST_F(PlayerRecord, LoadedItemsAreHeldToTheirCapAndUnknownOnesAreKept) {
    // The level cap follows from the grade, ten levels for each: grade 0 gives level 10, grade 1
    // gives 20.
    const int cap = (Tables().Find_WPT_Table(0)->m_iGrade + 1) * 10;
    // The first item's experience is cut to where its cap level starts. Row 9999 is not in the
    // table, so there is no cap to apply and the item is kept as it stands. The empty entry
    // between the bars is skipped.
    ASSERT_TRUE(User().LoadWeaponInvenState("5,0,999999999999,1||6,9999,999999999999,3"));
    EXPECT_EQ(User().CreateWeaponInvenState(),
              Format("5,0,{0},1|6,9999,999999999999,3", Tables().Find_LVT_Table(cap)->m_iMinExp));
}

TEST_F(PlayerRecord, IdsAreNeverUsedAgainAndARemovedItemOutlivesItsInventory) {
    UserData& user = User();
    user.CreateWeapon(7);
    user.CreateWeapon(7);
    // The two weapons got ids 2 and 3. This one is removed next and still read at the end, so what
    // FindWeapon returns has to keep the item alive by itself.
    const auto shown = user.FindWeapon(2);
    user.RemoveWeapon(2);
    // Removing an id that does not exist changes nothing.
    user.RemoveWeapon(99);
    user.CreateWeapon(1);
    // The new weapon gets id 4, although 2 has become free.
    EXPECT_EQ(user.CreateWeaponInvenState(), "3,7,0,0|4,1,0,0");
    EXPECT_EQ(user.FindWeapon(2), nullptr);
    EXPECT_EQ(shown->m_WPTIndex, 7);
}

TEST_F(PlayerRecord, FewAngelsAreExcellent) {
    std::map<int, int> counts;
    // CreateAngel returns the quality it drew. With 20000 draws the tolerances below are more than
    // four standard deviations wide, so a chance failure is very unlikely.
    for (int i = 0; i < 20000; ++i) ++counts[User().CreateAngel(0)];
    const auto share = [&](int lowest, int highest) {
        double sum = 0;
        for (int quality = lowest; quality <= highest; ++quality) sum += counts.at(quality);
        return sum / 20000;
    };
    // 51 different values means that each quality from 50 to 100 came up, which the at() calls
    // above depend on, as they throw for a missing key.
    EXPECT_EQ(counts.size(), 51u);
    EXPECT_NEAR(share(50, 69), 0.70, 0.015);
    EXPECT_NEAR(share(70, 89), 0.29, 0.015);
    EXPECT_NEAR(share(90, 100), 0.01, 0.004);
}

TEST_F(PlayerRecord, CountsAndBalancesFollowTheirRules) {
    UserData& user = User();
    user.AddItem(Item::WeaponStone, 5);
    // A negative amount counts as use: 5 - 3 leaves 2, with 5 received and 3 used.
    user.AddItem(Item::WeaponStone, -3);
    const ItemTable& stones = *Tables().Find_ITM_Table(Item::WeaponStone);
    EXPECT_THAT((std::array{stones.m_CurCnt, stones.m_GetCnt, stones.m_UseCnt}), ElementsAre(2, 5, 3));

    user.SetBP(0);
    // Battle points stop at 25, so 30 becomes 25 and then 22. Without the limit the result would
    // be 27.
    user.AddBattlePoint(30);
    user.AddBattlePoint(-3);
    EXPECT_EQ(user.m_CurBP, 22);

    // One below the largest value, so adding 10 must stop at the maximum instead of overflowing.
    user.SetPoint(INT64_MAX - 1);
    user.AddPoint(10);
    EXPECT_EQ(user.m_Point, INT64_MAX);

    // A record that stops short after a debt leaves none.
    EXPECT_FALSE(user.LoadMyCharInfoState("-5,-7"));
    EXPECT_EQ(user.m_Point, 0);
    EXPECT_EQ(user.m_HaveJewel, 0);
}

TEST_F(PlayerRecord, TheOwnSnapshotReadsBackAsThePartyInItsFirstSkins) {
    UserData& user = User();
    user.m_PvPSpawnIndex = {3, 1, -1, -1};
    user.m_CurSkinIndex = {1, 1, 1, 1};
    user.CreateAngel(4);
    // The selection holds the id of the angel made last, while the snapshot ends with its table
    // row, 4.
    user.m_CurSelectedAngelIndex = user.m_LastMakeAngelID;
    Main::m_MyStat[3]->m_CurAttackStr = 2e7f;

    PvPData snapshot;
    snapshot.LoadPvPDataState(user.CreateMyPvPDataString(), 2);
    EXPECT_EQ(snapshot.m_ID, user.m_RecomCode);
    EXPECT_EQ(snapshot.m_PvPATK[3], 2e7f);
    // The skins are written as 0 even though every character wears skin 1 here.
    EXPECT_THAT(snapshot.ToStateText(), EndsWith(",0,0,0,0,4,"));

    // With a skin of character 3 selected, the lobby text opens with that character's attack.
    user.m_CurSelectedSkinIndex = Tables().Find_SKN_Sub(3, 0)->index;
    EXPECT_THAT(user.CreateMyLobbyCharStatDataString(), AllOf(StartsWith("2E+07,"), EndsWith(",1,")));
}

TEST_F(PlayerRecord, WhatIsSavedComesBackAtTheNextStart) {
    // Asks for User() on every call, because the lists are compared across a restart and must then
    // come from the newly loaded player.
    const auto lists = [] {
        const UserData& user = User();
        return std::vector{user.CreatePetCurRankState(),      user.CreatePetCurPetCardCntState(),
                           user.CreateInvenItemCntState(),    user.CreateInvenItemGetCntState(),
                           user.CreateInvenItemUseCntState(), user.CreateACVGetValueState(),
                           user.CreateQuestState(),           user.CreateQuestValue(),
                           user.CreateSkinBuyState(),         user.CreateWeaponDeckState(),
                           user.CreateEquipDeckState(),       user.CreateWeaponInvenState(),
                           user.CreateEquipInvenState(),      user.CreateAngelInvenState(),
                           user.CreateAutoSkillState()};
    };
    UserData& user = User();
    ASSERT_TRUE(user.LoadPetCurRankState("1") && user.LoadPetCurPetCardCntState("2") && user.LoadQuestState("1,2") &&
                user.LoadQuestValue("3") && user.LoadACVGetValueState("4") && user.LoadSkinBuyState("0,1") &&
                user.LoadWeaponDeckState("2") && user.LoadEquipDeckState("0,2") && user.LoadAutoSkillState("0,0"));
    user.AddItem(Item::BossTicket, -2);
    user.CreateWeapon(1);
    user.CreateEquip(2);
    user.CreateAngel(3);
    // The separators of the record texts are put into the name on purpose. They are left out when
    // it is written, so "별이" comes back and the fields around it stay in place.
    user.m_AngelInven[0]->m_AngelName = user.m_CurSelectedAngelName = "별,|&`이";
    constexpr int64_t beyond32Bits = 5'000'000'000;
    user.m_HaveJewel = user.m_RunePoint = user.m_WeaponPoint = user.m_AngelPoint = beyond32Bits;
    // Infinity must come back as a number near the top of the float range or above, not as 0.
    user.MaxDamage = INFINITY;
    // One tenth of a second short of an hour counts as 59 full minutes, since the rest is cut off
    // and not rounded.
    user.m_PlayTime = 59 * 60 + 59.9;
    const auto saved = lists();
    user.SaveData();
    EXPECT_EQ(Tables().Find_ACV_Table(Achievement::MinutesPlayed)->m_CurACVValue, 59);

    Restart();
    EXPECT_EQ(lists(), saved);
    EXPECT_THAT((std::array{User().m_HaveJewel, User().m_RunePoint, User().m_WeaponPoint, User().m_AngelPoint}),
                testing::Each(beyond32Bits));
    EXPECT_EQ(User().m_CurSelectedAngelName, "별이");
    EXPECT_GT(User().MaxDamage, 3e38f);
}

TEST_F(PlayerRecord, NothingIsUploadedAfterTheAccountIsDeleted) {
    // Lets a request already under way finish first, so that it is not confused with the deletion.
    StepUntil([] { return !Main::m_PHPServerLayer->isSending(); });
    Reply("deleteaccount?1&&");
    EXPECT_FALSE(Scene::Current().IsQuitting());

    User().DeleteAccount();
    // Remembers the deletion request. A save made afterwards must not put another in its place,
    // and the comparison waits until the game has ended, so a late upload would show as well.
    const auto deletion = Main::m_PHPServerLayer->www;
    User().SaveData();
    StepUntil([] { return Scene::Current().HasEnded(); });
    EXPECT_EQ(Main::m_PHPServerLayer->www, deletion);
}

}  // namespace
