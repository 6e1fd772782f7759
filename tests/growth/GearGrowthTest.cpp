/*
 * Runs the same growth tests over weapons, equipment and angels: levelling by holding, upgrading
 * with stones and dismantling. KindCase carries what differs between the kinds, CaseOf fills in
 * its functions from a kind's class, and Named puts the kind's name into window and control names.
 * SetUp gives each test one fresh item with no points and no stones, so every balance checked
 * later comes from the test itself.
 */
#include "growth/gear/DestoryResultWindow.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/GearRules.h"
#include "lobby/field/LobbyCharManager.h"
#include "playtest/Inspector.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

// The values serve as indexes into the achievements and quests of a KindCase and as the numbers of
// the quest rows that SetUp prepares, so their order must match those lists.
enum Deed { Level, Upgrade, Dismantle };

// One kind of item, as a test reaches it.
struct KindCase {
    std::string name;
    int stone;
    // A pointer to a member, because each kind is levelled with a different balance of the user
    // data.
    int64_t UserData::*points;
    std::vector<int> achievements;  // By Deed.
    std::vector<int> quests;

    // Of the table's first row, which is grade 1.
    std::function<std::shared_ptr<OwnedItem>()> create;
    // For the newest item.
    std::function<void()> openDetail;
    std::function<void()> openDismantle;
    std::function<size_t()> count;
};

// GoogleTest finds this by its name and uses it to print the parameter. The test names are built
// from it too, so the name may hold only letters, digits and underscores.
void PrintTo(const KindCase& kind, std::ostream* out) {
    *out << kind.name;
}

// The deck slot is passed on to OpenWindow only for the kinds that give one; with an empty pack
// the window is opened with the item alone.
template <class Kind>
KindCase CaseOf(KindCase kind, auto create, auto... deckSlot) {
    kind.create = [create] {
        (Main::m_UserData->*create)(0);
        // The new item is taken from the end of the list, which is also where the two window
        // functions look, each time they are called.
        return Kind::Items().back();
    };
    kind.openDetail = [=] { Kind::DetailWindow->OpenWindow(Kind::Items().back(), deckSlot...); };
    kind.openDismantle = [] { Kind::DismantlePopup->OpenWindow(Kind::Items().back()); };
    kind.count = [] { return Kind::Items().size(); };
    return kind;
}

class GearGrowthTest : public GameTest, public testing::WithParamInterface<KindCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_Item = m_Kind.create();
        Points() = 0;
        // Adding the negative of what is held brings the stones to zero.
        User().AddItem(m_Kind.stone, -Held(m_Kind.stone));
        // Quest rows 0 to 2 are turned into this kind's quests, one for each deed. The need of 100
        // is far above what a test reaches, so none of them is fulfilled on the way. For a kind
        // without quests the loop does nothing.
        for (int deed = 0; const int type : m_Kind.quests) {
            QuestTable& quest = *Tables().Find_QST_Table(deed++);
            quest.QuestType = type;
            quest.m_QuestState = QuestState::Taken;
            quest.m_NeedItems.m_Cnt = 100;
        }
    }

    int64_t& Points() { return User().*m_Kind.points; }
    std::string Named(std::string_view pattern) const { return Format(pattern, m_Kind.name); }

    // The deed has counted for the kind's own achievement and quest, if it has any.
    void ExpectProgress(Deed deed, int achievement, int quest) {
        if (m_Kind.achievements.empty()) return;
        EXPECT_EQ(Tables().Find_ACV_Table(m_Kind.achievements[deed])->m_CurACVValue, achievement);
        EXPECT_EQ(Tables().Find_QST_Table(deed)->m_CurQuestValue, quest);
    }

    const KindCase& m_Kind = GetParam();
    std::shared_ptr<OwnedItem> m_Item;
};

TEST_P(GearGrowthTest, HoldingSpendsAThirdOfALevelEachFrameAndStopsAtTheCap) {
    Points() = 10'000;
    m_Kind.openDetail();
    std::vector<int64_t> steps;
    Node& root = Main::m_UserData->GetNode();
    // The tween is only a way to be called each frame while the hold runs. It outlasts the three
    // seconds of the hold and is cancelled afterwards, as it refers to local variables of this
    // test.
    TweenValue(root, 0, 1, 60, [&, spent = int64_t{0}](float) mutable {
        // The exchange stores the present experience and returns the last one, so the difference
        // is what this frame has bought. Frames without a purchase are left out.
        const int64_t step = m_Item->m_iCurExp - std::exchange(spent, m_Item->m_iCurExp);
        if (step != 0) steps.push_back(step);
    });
    Do(Named("hold {0}EnchantWindow.OnPressEnchant 3"));
    CancelTweens(root);

    // The first levels span 20 and 25.
    ASSERT_GT(steps.size(), 8u);
    // The check above makes sure that this shortens the list and does not pad it with zeros.
    steps.resize(8);
    // A third of 20 is cut to 6, so three steps reach 18 and the last is held to the 2 that
    // remain. A third of 25 is 8, and after 24 only 1 is left. No step crosses into the next
    // level.
    EXPECT_THAT(steps, ElementsAre(6, 6, 6, 2, 8, 8, 8, 1));
    EXPECT_EQ(m_Item->m_iCurExp, Tables().Find_LVT_Table(10)->m_iMinExp);
    EXPECT_EQ(Points(), 10'000 - m_Item->m_iCurExp);
    EXPECT_EQ(TextOf(Named("{0}EnchantWindow.m_CurLevelLabel")), "10/10");
    EXPECT_FALSE(IsShowing(Named("{0}EnchantWindow.m_EnchantBtn")));
    EXPECT_FALSE(IsShowing(Named("{0}EnchantWindow.m_EnchantEffectObj")));
    EXPECT_TRUE(IsShowing(Named("{0}EnchantWindow.m_UpgradeBtn")));
    // The achievement holds the level reached, 10, while the quest counts the levels gained from 1
    // to 10, which are 9.
    ExpectProgress(Level, 10, 9);
}

TEST_P(GearGrowthTest, TheHoldEndsWithThePointsAndWithTheRelease) {
    Points() = 10;
    m_Kind.openDetail();
    Do(Named("hold {0}EnchantWindow.OnPressEnchant 1"));
    // A step of 6 leaves 4 points, and the next step takes just those, so the balance ends at 0
    // and not below.
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(TextOf(Named("{0}EnchantWindow.m_CurExpLabel")), "10/20");
    EXPECT_TRUE(Try(Named("hold {0}EnchantWindow.OnPressEnchant 0.1")).error) << "greyed without points";

    Points() = 1000;
    Do(Named("step 0.1\nhold {0}EnchantWindow.OnPressEnchant 0.1"));
    // Read directly after the release; the second that follows must not spend anything more.
    const int64_t left = Points();
    Step(1);
    EXPECT_LT(left, 1000);
    EXPECT_EQ(Points(), left);
    EXPECT_EQ(TakeNotice(), std::nullopt);
}

// As when one long frame takes in both the press and the release.
TEST_P(GearGrowthTest, ATapWithinOneFrameBuysOneStep) {
    Points() = 1000;
    m_Kind.openDetail();
    Do(Named("tap {0}EnchantWindow.OnPressEnchant\nstep 1"));
    EXPECT_EQ(m_Item->m_iCurExp, 6);
    EXPECT_EQ(Points(), 994);
    EXPECT_FALSE(IsShowing(Named("{0}EnchantWindow.m_EnchantEffectObj")));
}

TEST_P(GearGrowthTest, AnUpgradeCostsEightStonesMoreThanTheLastAndEndsAtTheAbsoluteCap) {
    // Two upgrades put the cap at 30 and the price of the third at 24, after 8 and 16 for the
    // first two. With 23 stones the item is one short, and the refused attempt leaves its upgrades
    // at 2.
    m_Item->m_iCurUpGrade = 2;
    m_Item->m_iCurExp = Tables().Find_LVT_Table(30)->m_iMinExp;
    User().AddItem(m_Kind.stone, 23);
    m_Kind.openDetail();
    Tap(Named("{0}EnchantWindow.ClickUpgradeBtn"));
    EXPECT_EQ(TextOf(Named("{0}UpgradeWindow.m_ResourcesNeedCntLabel")), "23/24");
    EXPECT_EQ(TextOf(Named("{0}UpgradeWindow.m_NextLevelLabel")), "30/40");
    Tap(Named("{0}UpgradeWindow.ClickUpgrade"));
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::NotEnoughStones));
    EXPECT_EQ(m_Item->m_iCurUpGrade, 2);

    User().AddItem(m_Kind.stone, 1);
    Tap(Named("{0}UpgradeWindow.ClickUpgrade"));
    EXPECT_EQ(Held(m_Kind.stone), 0);
    EXPECT_EQ(TextOf(Named("{0}UpgradeResultWindow.m_CurLevelLabel")), "30/40");
    ExpectProgress(Upgrade, 1, 1);
    Do(Named("step 1\ntap {0}UpgradeResultWindow.CloseWindow\nstep 1"));

    // After 19 upgrades the cap is 200, where growth ends. The press then gives a notice and the
    // upgrade window stays closed.
    m_Item->m_iCurUpGrade = 19;
    m_Item->m_iCurExp = Tables().Find_LVT_Table(200)->m_iMinExp;
    m_Kind.openDetail();
    Tap(Named("{0}EnchantWindow.ClickUpgradeBtn"));
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::ItemAtMaxLevel));
    EXPECT_FALSE(IsShowing(Named("{0}UpgradeWindow.m_MainPanel")));
}

TEST_P(GearGrowthTest, AnUpgradeResultClosedAtOnceHasNoBurstLeftToShow) {
    User().AddItem(m_Kind.stone, 8);
    // An item that was never upgraded has its cap at 10, so this experience is more than enough to
    // bring up the upgrade button.
    m_Item->m_iCurExp = Tables().Find_LVT_Table(30)->m_iMinExp;
    m_Kind.openDetail();
    Tap(Named("{0}EnchantWindow.ClickUpgradeBtn"));
    // The second at the end is longer than the half second after which the burst would come, so
    // one that was still due would have switched the effect on by now.
    Do(Named("tap {0}UpgradeWindow.ClickUpgrade\ntap {0}UpgradeResultWindow.CloseWindow\nstep 1"));
    Behaviour& result = *Inspector::ObjectsOf(Named("{0}UpgradeResultWindow")).front();
    EXPECT_FALSE(Inspector::FieldOf(result, "m_SummonEffect")->IsActive());
}

// Its burst comes half a second after each opening, once, even when the last opening's is still due.
TEST_P(GearGrowthTest, AnUpgradeResultReopenedAtOnceBurstsOnItsOwnTime) {
    User().AddItem(m_Kind.stone, 100);
    m_Item->m_iCurExp = Tables().Find_LVT_Table(30)->m_iMinExp;
    m_Kind.openDetail();
    Do(
        Named("tap {0}EnchantWindow.ClickUpgradeBtn\ntap {0}UpgradeWindow.ClickUpgrade\n"
              "tap {0}UpgradeResultWindow.CloseWindow"));
    // Taking the upgrade back lets the same item be upgraded a second time at once, again for 8
    // stones.
    m_Item->m_iCurUpGrade = 0;
    m_Kind.openDetail();
    Do(Named("tap {0}EnchantWindow.ClickUpgradeBtn\ntap {0}UpgradeWindow.ClickUpgrade"));
    const int64_t opened = Time::FrameNumber();
    StepUntil([&] { return IsShowing(Named("{0}UpgradeResultWindow.m_SummonEffect")); }, 1);
    // The frames since the second opening, turned into seconds. A burst left over from the first
    // opening would appear sooner and fall outside the tolerance.
    EXPECT_NEAR(static_cast<double>(Time::FrameNumber() - opened) / Time::FramesPerSecond, 0.5, 0.05);
}

// Each popup on the way to an upgrade goes when the player is taken to another area, as a hideout battle does.
TEST_P(GearGrowthTest, AnotherAreaClosesEveryPopupOfTheGrowth) {
    User().AddItem(m_Kind.stone, 8);
    m_Item->m_iCurExp = Tables().Find_LVT_Table(30)->m_iMinExp;
    // Each pair is the press that leads to a popup and the middle of that popup's name. The first
    // press is empty because openDetail opens that window.
    const std::pair<const char*, const char*> steps[] = {
        {"", "Enchant"}, {"EnchantWindow.ClickUpgradeBtn", "Upgrade"}, {"UpgradeWindow.ClickUpgrade", "UpgradeResult"}};
    // Each round goes one popup further than the last. Only the final round carries out the
    // upgrade, so the 8 stones given above are enough for the whole test.
    for (int reached = 0; reached < std::ssize(steps); ++reached) {
        m_Kind.openDetail();
        for (int step = 1; step <= reached; ++step) Tap(Named("{0}") + steps[step].first);
        const std::string popup = Named("{0}") + steps[reached].second + "Window.m_MainPanel";
        EXPECT_TRUE(IsShowing(popup)) << popup;
        Main::m_LobbyCharManager->SetLobbyStage(LobbyArea::FirstRaid);
        Step(0.6);
        EXPECT_FALSE(IsShowing(popup)) << popup;
        // Back to the town, so that the next round again begins there and changes the area itself.
        Main::m_LobbyCharManager->SetLobbyStage(LobbyArea::Town);
    }
}

TEST_P(GearGrowthTest, TwoQuickPressesDismantleOnce) {
    m_Item->m_iCurUpGrade = 2;
    m_Item->m_iCurExp = 1000;
    const size_t owned = m_Kind.count();
    m_Kind.openDismantle();
    Do(Named("tap Destory{0}ResultWindow.ClickDestoryBtn\ntap Destory{0}ResultWindow.ClickDestoryBtn"));
    // The item is still there right after the presses: the dismantling takes a moment, and the
    // second press falls into it.
    EXPECT_EQ(m_Kind.count(), owned);
    Do(Named("step 0.3\ntap Destory{0}ResultWindow.CloseWindow\nstep 1"));

    EXPECT_EQ(m_Kind.count(), owned - 1);
    // The yield of a single dismantling; paid twice it would be 96 stones and 2200 points.
    EXPECT_EQ(Held(m_Kind.stone), 48);
    EXPECT_EQ(Points(), 1100);
    ExpectProgress(Dismantle, 1, 1);
}

TEST_P(GearGrowthTest, ADismantleUnderWayPaysForItsOwnItemWhenThePopupMovesOn) {
    // The first item has experience and the one made next has none. The popup opens for the
    // newest, so it is the item without experience that is dismantled and paid for.
    m_Item->m_iCurExp = 400;
    m_Kind.create();
    const size_t owned = m_Kind.count();
    m_Kind.openDismantle();
    Do(Named("tap Destory{0}ResultWindow.ClickDestoryBtn\ntap Destory{0}ResultWindow.CloseWindow"));
    m_Kind.openDismantle();
    Do(Named("step 1\ntap Destory{0}ResultWindow.CloseWindow"));

    EXPECT_EQ(m_Kind.count(), owned - 1);
    EXPECT_EQ(Held(m_Kind.stone), 8);
    EXPECT_EQ(Points(), 100);
}

// The zero after the create function is the deck slot for weapons and equipment. Angels have none,
// and they have no achievements or quests either, so ExpectProgress returns at once for them.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, GearGrowthTest,
    testing::Values(CaseOf<WeaponKind>({"Weapon", Item::WeaponStone, &UserData::m_RunePoint, {8, 26, 11}, {23, 12, 26}},
                                       &UserData::CreateWeapon, 0),
                    CaseOf<EquipKind>({"Equip", Item::EquipStone, &UserData::m_WeaponPoint, {18, 28, 17}, {25, 20, 27}},
                                      &UserData::CreateEquip, 0),
                    CaseOf<AngelKind>({"Angel", Item::AngelStone, &UserData::m_AngelPoint}, &UserData::CreateAngel)),
    testing::PrintToStringParamName());

}  // namespace
