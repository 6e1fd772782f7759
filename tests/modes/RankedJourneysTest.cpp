// The ranked fights that a script cannot reach, because they need a grown party or a second player. All of them are
// played out blow by blow.

#include "battle/StageManager.h"
#include "support/GameTest.h"
#include "support/OtherClient.h"

using ErrorList::Message;

namespace {

constexpr std::string_view AwaitResult = "wait RankingRewardWindow.m_MainPanel 900";
constexpr std::string_view Leave = "tap RankingRewardWindow.ClickCloseBtn\nwait LobbyWindow.m_MainPanel\nstep 1";

class RankedJourney : public GameTest {
protected:
    static void GrowTo(int level) {
        int64_t exp = 0;
        while (Tables().GetLevel(exp) < level) exp += Tables().GetCurLevelMaxExpValue(exp);
        User().m_CurExp.fill(exp);
    }
};

TEST_F(RankedJourney, TheTimeAttackRanksTheTimeThatTheBossTook) {
    GrowTo(100);
    Do("tap LobbyWindow.ClickBoss2Stage\ntap InfinityDungeonRankingWindow.ClickStartInfinityDungeon");
    Do(AwaitResult);
    const float seconds = Main::m_StageManager->m_PlayTime;
    EXPECT_GT(seconds, 10);
    EXPECT_EQ(Held(Item::NormalLeagueTimeAttackBox), 200);

    Do(Leave);
    Do("tap LobbyWindow.ClickBoss2Stage\nstep 1");
    EXPECT_EQ(TextOf("InfinityDungeonRankingSlot.m_ClearTimeLabel"), Format(R"({0:m\:ss\.fff})", Duration{seconds}));
}

class AgainstASnapshot : public RankedJourney, public testing::WithParamInterface<std::string> {
protected:
    static constexpr int LowestRow = 24;

    // From the town to the result of a fight against the lowest rung of the easy league.
    static std::string Challenge(bool picksFighters) {
        const char* picks = "tap {0}StartWindow.ClickSlot2\ntap {0}StartWindow.ClickSlot3\n";
        return Format(R"(tap LobbyWindow.Click{0}
                         tap {0}Window.ClickEasy
                         step 1
                         tap {0}RankingSlot.ClickAttackBtn {1}
                         {2}
                         tap {0}StartWindow.ClickStartBtn
                         {3})",
                      GetParam(), LowestRow, picksFighters ? Format(picks, GetParam()) : "", AwaitResult);
    }
};

INSTANTIATE_TEST_SUITE_P(, AgainstASnapshot, testing::Values("PvP", "Tournament2"),
                         [](const auto& test) { return test.param; });

TEST_P(AgainstASnapshot, TheStrongerPartyWinsWhoeverAttacks) {
    const std::string enemyName = GetParam() + "StartWindow.m_EnemyNameLabel";
    OtherClient newcomer("newcomer");
    newcomer.Do(Challenge(true));
    ASSERT_EQ(newcomer.TextOf("RankingRewardWindow.m_TitleLabel"), Message(226, 25));
    newcomer.Do(Leave);

    GrowTo(20);
    Do(Challenge(true));
    EXPECT_EQ(TextOf(enemyName), newcomer.TextOf("UserData.m_NickNameLabel"));
    EXPECT_EQ(TextOf("RankingRewardWindow.m_TitleLabel"), Message(226, 25));

    // The rung that the newcomer took from the house is now held by a snapshot that is too strong.
    Do("clock 3600");
    newcomer.Do("step 6");
    newcomer.Do(Challenge(false));
    EXPECT_EQ(newcomer.TextOf(enemyName), User().m_NickName);
    EXPECT_EQ(newcomer.TextOf("RankingRewardWindow.m_TitleLabel"), Message(239));
}

}  // namespace
