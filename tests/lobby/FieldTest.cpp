/*
 * Walks the hero and other players through the lobby field and checks positions, animations and
 * marks. Movement comes from keys and touches for the hero, and from position replies for everyone
 * else. Some tests use a second real client, while others cut off the server and feed in replies
 * made from visitor records, so that nothing else changes the scene. Characters and angels are
 * pooled, so several checks are about what a reused one must not keep. The hero covers 420 units a
 * second, 14 in a frame, and many of the expected numbers follow from that.
 */
#include "lobby/field/LobbyNPCManager.h"
#include "lobby/field/LobbyPetManager.h"
#include "lobby/field/UIJoystick.h"
#include "playtest/Inspector.h"
#include "support/OtherClient.h"
#include "support/TestField.h"
#include "ui/DisplayHelpers.h"

using namespace TestField;

namespace {

class FieldTest : public GameTest {
protected:
    // Runs single frames, for checks that would miss their moment if they waited by Step. A count
    // of zero or less runs none.
    void Frames(int count) {
        while (count-- > 0) m_Driver->RunFrame();
    }
};

TEST_F(FieldTest, TwoClientsSeeEachOtherWalk) {
    OtherClient other("second-device");
    other.Do("key d 1\nstep 5");
    StepUntil([] { return !Lobby().m_OtherCharList.empty(); });
    EXPECT_EQ(Other().Position().x, 420);

    other.Do("key a 0.5\nstep 5");
    // The reported target changes first, and the figure then walks towards it. Five frames later
    // it has to be still on its way from 420 to 210.
    StepUntil([] { return Other().m_LobbyCharData.m_Pos.x == 210; });
    Frames(5);
    EXPECT_GT(Other().Position().x, 210) << "it walks there, and does not jump";
    Step(1);
    EXPECT_EQ(Other().Position().x, 210);

    // The two devices sign in under names of their own, and the other screen shows this player's name only while
    // this player is within its view.
    const auto namesOnOtherScreen = [&] {
        // The screen's text is split at the quotation marks, so a name counts only if it is a
        // whole quoted string and not part of a longer one.
        Step(5);
        const std::string screen = other.Do("step 10\nscreen");
        return std::ranges::count(Split(screen, '"'), User().m_NickName);
    };
    EXPECT_EQ(namesOnOtherScreen(), 1);
    // The hero goes from 0 to -420 while the other stands at 210. The distance grows from 210 to
    // 630, which is out of view.
    Do("key a 1");
    EXPECT_EQ(namesOnOtherScreen(), 0);
}

TEST_F(FieldTest, TheKeysWalkWithinTheWalkwayAndTheViewKeepsUp) {
    // A second of walking would cover 420, so both results are the walkway's edges: 56 at the top
    // and -154 at the bottom.
    Do("key w 1");
    EXPECT_EQ(Me().Position().y, 56);
    Do("key s 1");
    EXPECT_EQ(Me().Position().y, -154);

    // The hero stops after the last whole stride that fits. From 9490 two strides of 14 reach
    // 9518, and from 4490 they reach 4518, although half a second has time for fifteen.
    for (const auto& [area, start, end] :
         {std::array{LobbyArea::Town, 9490, 9518}, {LobbyArea::FirstAzit, 4490, 4518}}) {
        Lobby().SetLobbyStage(area);
        Me().PlaceAt({static_cast<float>(start), 0, 0});
        Do("key d 0.5");
        EXPECT_EQ(Me().Position().x, end);
    }

    Lobby().SetLobbyStage(LobbyArea::Town);
    Node& distance = Lobby().GetNode().GetAllBelow<Parallax>().front()->GetNode();
    // One frame lets the backdrop settle for the new area before its resting place is read.
    Frames(1);
    const float restX = distance.WorldPosition().x;
    Do("key d");
    EXPECT_EQ(Me().Position().x, 14);
    // The hero's node stays at the middle of the view and the field moves past it. The distant
    // layer moves a fifth as far: 14 * 0.2 = 2.8.
    EXPECT_EQ(Me().GetNode().WorldPosition().x, 0);
    EXPECT_NEAR(distance.WorldPosition().x, restX - 14 * 0.2f, 0.01f);

    // A window over the stick takes it out of reach, of the keys as of a finger.
    Do("tap MainMenuWindow.ClickMyCharBtn\nkey d 0.5\nkey back\nstep 0.5");
    EXPECT_EQ(Me().Position().x, 14);
    Do("key d");
    EXPECT_EQ(Me().Position().x, 28);
}

TEST_F(FieldTest, TheJoystickFollowsItsTouchWithinItsReach) {
    UIJoystick& stick = *Lobby().m_Joystick;
    const Vec2 centre = stick.GetNode().WorldPosition();
    const float reach = stick.GetNode().GetWidget()->Size().y / 2;
    // Offsets are given in units of the stick's reach, so {0.5, 0} is halfway to its edge. That
    // gives half a stride, 7.
    const auto touch = [&](InputEvent::Kind kind, Vec2 offset, int finger = 0) {
        Scene::Current().Input().Dispatch({.kind = kind, .pointer = finger, .position = centre + offset * reach});
        Frames(1);
    };
    touch(InputEvent::Kind::PointerDown, {0.5f, 0});
    EXPECT_FLOAT_EQ(Me().Position().x, 7);

    // The touch is five reaches away, and its direction is kept at full length: 3/5 and -4/5.
    // Without normalizing, both axes are cut to 1 by themselves, which gives {1, -1}.
    touch(InputEvent::Kind::PointerMove, {3, -4});
    EXPECT_FLOAT_EQ(stick.position.x, 0.6f);
    EXPECT_FLOAT_EQ(stick.position.y, -0.8f);
    stick.isNormalize = false;
    Frames(1);
    EXPECT_EQ(stick.position, (Vec2{1, -1}));

    touch(InputEvent::Kind::PointerDown, {}, 1);
    touch(InputEvent::Kind::PointerUp, {}, 1);
    EXPECT_EQ(stick.position, (Vec2{1, -1})) << "a second finger takes nothing from the first";
    // But it works the menus beside it.
    const Vec2 quest = Inspector::ControlOf("LobbyWindow.ClickQuest", std::nullopt)->ScreenBounds().Centre();
    Scene::Current().Input().Dispatch({.kind = InputEvent::Kind::PointerDown, .pointer = 1, .position = quest});
    Scene::Current().Input().Dispatch({.kind = InputEvent::Kind::PointerUp, .pointer = 1, .position = quest});
    Step(0.6);
    EXPECT_TRUE(IsShowing("QuestListWindow.m_MainPanel"));
    // The window stops the hero, as it stops the keys, until it closes under the finger still on the stick.
    const Vec3 stopped = Me().Position();
    Step(1);
    EXPECT_EQ(Me().Position(), stopped);
    Do("key back\nstep 0.6");
    EXPECT_EQ(stick.position, (Vec2{1, -1}));
    // The finger is lifted far outside the stick, and the stick returns to rest all the same,
    // because it follows the finger and not the place.
    touch(InputEvent::Kind::PointerUp, {3, -4});
    EXPECT_EQ(stick.position, Vec2{});
}

TEST_F(FieldTest, ARaidDoorLeadsToTheBossAndTheTownButtonBackToTheDoor) {
    EXPECT_FALSE(IsShowing("LobbyWindow.m_TownBtnObj"));
    // Two seconds of walking lead to 840. The raid places the hero at 0, and the way back must
    // restore the 840 in front of the door.
    Do("key d 2\ntap LobbyWindow.ClickRaid0Stage");
    EXPECT_EQ(Lobby().m_LobbyStageType, 1);
    EXPECT_EQ(Me().Position().x, 0);
    EXPECT_TRUE(IsShowing("LobbyCharManager.m_RaidBuildRoot[0]"));
    EXPECT_FALSE(IsShowing("LobbyCharManager.m_LobbyBuildRoot"));

    Tap("LobbyWindow.ClickTownStage");
    EXPECT_EQ(Me().Position().x, 840);
    EXPECT_FALSE(IsShowing("LobbyCharManager.m_RaidBuildRoot[0]"));
}

TEST_F(FieldTest, TheReportsKeepThePaceOfTheAreaEntered) {
    // Each report is a request of its own. After the one sent on entering, a raid's next comes 2 s later, and the
    // town's 5 s later.
    const auto requestsWithin = [&](double seconds) {
        // A new request shows as a different object behind www, so the pointer is compared after
        // each frame. The request sent on entering an area is already there when counting begins
        // and is not counted.
        int count = 0;
        const HttpRequest* last = Main::m_PHPServerLayer->www.get();
        for (int frame = 0; frame < ToInt(seconds * Time::FramesPerSecond); ++frame) {
            Frames(1);
            if (std::exchange(last, Main::m_PHPServerLayer->www.get()) != last) ++count;
        }
        return count;
    };
    // Just after a report of the town has been answered.
    Step(6);
    // Asks frame by frame, so it stops in the very frame of a report. The counts below depend on
    // starting at a known point of the rhythm.
    StepUntil([&] { return requestsWithin(1.0 / Time::FramesPerSecond) == 1; });
    Step(0.2);
    Lobby().SetLobbyStage(LobbyArea::FirstRaid);
    EXPECT_EQ(requestsWithin(2.1), 1);
    Step(0.2);
    Lobby().SetLobbyStage(LobbyArea::Town);
    // Nothing in the first 4.8 s and one in the 0.4 s after it puts the report between 4.8 and 5.2
    // s.
    EXPECT_EQ(requestsWithin(4.8), 0);
    EXPECT_EQ(requestsWithin(0.4), 1);
}

TEST_F(FieldTest, AHideoutKeepsThePositionUnlessItLiesBeyondItsEnds) {
    // A position within the ends is kept, and one beyond them moves to the nearer end. The ends
    // are not symmetric: 4525 on the right and -4365 on the left.
    for (const auto& [x, kept] : {std::pair{300.f, 300.f}, {9000.f, 4525.f}, {-9000.f, -4365.f}}) {
        Me().PlaceAt({x, 0, 0});
        Lobby().SetLobbyStage(LobbyArea::FirstPrivateAzit + 3);
        EXPECT_EQ(Me().Position().x, kept);
    }
    EXPECT_TRUE(IsShowing("LobbyCharManager.m_PrivateAzitBuildRoot[3]"));
    // Coming back from a pause puts the player in the town, whichever hideout was open.
    Do("pause\nresume");
    EXPECT_EQ(Lobby().m_LobbyStageType, LobbyArea::Town);
}

TEST_F(FieldTest, RepliesBringMoveAndRemoveTheOtherPlayers) {
    CutOffServer();
    // The first record carries the player's own code and is skipped, so one other character
    // appears and the hero does not move.
    Meet({{.id = User().m_RecomCode, .x = 500}, {.x = 105}});
    ASSERT_EQ(Lobby().m_OtherCharList.size(), 1u);
    EXPECT_EQ(Me().Position().x, 0);

    Meet({{.name = "Renamed", .x = 100, .y = -130, .chat = "[ff0000]Hello"}});
    Frames(2);
    EXPECT_EQ(Other().Position(), (Vec3{105, -20, 30})) << "less than a stride away on x is near enough";
    EXPECT_EQ(Other().m_Animator->State(), "chr4_run_0");
    // The name is read when a character first appears. A later record with the same id moves it
    // but does not rename it.
    EXPECT_EQ(Other().m_LobbyCharData.m_NickName, "Mira");
    Node& bubble = *Inspector::FieldOf(Other(), "m_ChatRoot");
    EXPECT_TRUE(bubble.IsActive());
    EXPECT_EQ(Inspector::FieldOf(Other(), "m_ChatLabel")->Get<Label>()->PlainText(), "[ff0000]Hello");

    Step(6.1);
    EXPECT_FALSE(bubble.IsActive());
    EXPECT_EQ(Other().m_ModelingRoot->Lift(), 7);
    Meet({{.x = 3000, .chat = "Bye"}});
    EXPECT_EQ(Other().Position().x, 3000) << "after a long silence there is no walk";

    Meet({});
    EXPECT_FALSE(Other().IsActiveInHierarchy());
    // The figure that left is taken up again for the new visitor, so the list still holds one. It
    // stands at its reported place at once and does not walk there from 3000.
    Meet({{.id = Visitor::FirstId + 1, .name = "Noor", .x = -40}});
    ASSERT_EQ(Lobby().m_OtherCharList.size(), 1u);
    EXPECT_EQ(Other().m_LobbyCharData.m_NickName, "Noor");
    EXPECT_EQ(Other().Position().x, -40);
    Frames(1);
    EXPECT_FALSE(bubble.IsActive()) << "the words of one who left before they showed are not put in another's mouth";

    // A failed reply says nothing about who is present, so the others stay.
    Reply("reportmypos?0&");
    EXPECT_EQ(TakeNotice(), "");
    EXPECT_TRUE(Other().m_isUse);
}

TEST_F(FieldTest, AnOddRecordIsShownWithDefaultsAndABrokenOneIsSkipped) {
    CutOffServer();
    // No stats, too few of them, a word, a negative number and a fraction. One bad value is enough
    // for the whole set to fall back to defaults.
    for (const char* stats : {"", "1,2,3,", "1,2,3,4,5,6,x,8,", "-5,2,3,4,5,6,7,8,", "1,2,3,4,5,6,7,8.5,"}) {
        Meet({{.skin = 999, .stats = stats, .angel = 999}});
        Frames(2);
        EXPECT_EQ(Other().m_LobbyCharData.m_LobbyStatData.m_PvPHP, 0) << stats;
        EXPECT_EQ(Other().m_Animator->State(), "chr4_idle_0");
        EXPECT_EQ(Other().m_LobbyPetSlot, nullptr) << "no angel rather than an unknown one";
    }
    EXPECT_THAT(Scene::Current().Missing(), testing::IsEmpty());

    // The first record has too few fields and is skipped, and the two after it are still read. The
    // number behind the last record is the server's time.
    Reply("reportmypos?1&7`Short`1`2&" + Visitor().Record() + "8`Late`0`0`0```0`0`-1``-1``1234.5&");
    EXPECT_EQ(Lobby().m_OtherCharList.size(), 2u);
    EXPECT_EQ(Main::m_ServerTime, 1234.5);
}

TEST_F(FieldTest, AnAngelTrailsItsMasterAndGoesBackToThePool) {
    CutOffServer();
    Meet({{.x = 200, .angel = 2}});
    LobbyPetSlot& angel = *Other().m_LobbyPetSlot;
    EXPECT_EQ(angel.Position().x, 100);

    // Farther than 100 from its master, the angel follows: one frame brings it from 350 to 341 and
    // from -50 to -45. It stops as soon as it is near enough, so it ends up a little within 100.
    angel.PlaceAt({350, -50, 0});
    Frames(1);
    EXPECT_EQ(angel.Position().XY(), (Vec2{341, -45}));
    EXPECT_EQ(angel.m_Animator->State(), "run");
    Step(1);
    EXPECT_THAT(angel.DistanceTo(Other()), testing::AllOf(testing::Gt(85), testing::Le(100)));
    EXPECT_EQ(angel.m_Animator->State(), "idle");
    StepUntil([&] { return angel.m_Animator->State() == "idle2"; }, 600);

    // The angel leaves the first master and goes to the second within one reply. It is the same
    // pooled object, now showing another angel.
    Meet({{.x = 200}, {.id = Visitor::FirstId + 1, .angel = 4}});
    EXPECT_EQ(Other(0).m_LobbyPetSlot, nullptr);
    EXPECT_EQ(Other(1).m_LobbyPetSlot, &angel);
    Step(0.5);
    EXPECT_EQ(angel.m_Animator->State(), "idle") << "the second idle of its last master is over for the next one";
    Meet({{.id = Visitor::FirstId + 1, .angel = 4}});
    EXPECT_TRUE(angel.m_isUse) << "its former master's leaving does not touch it";
}

TEST_F(FieldTest, ATownspersonOffersAFinishedQuestBeforeANewOne) {
    LobbyNPCSlot& elder = *Main::m_LobbyNPCManager->m_SlotList[0];
    // With all other quests claimed, the two set up below are the only ones that the elder could
    // offer.
    for (QuestTable& quest : Tables().m_QST) quest.m_QuestState = QuestState::Claimed;
    QuestTable& fresh = *Tables().Find_QST_Table(0);
    QuestTable& taken = *Tables().Find_QST_Table(1);
    fresh = {.NPCIndex = 0, .QuestStartFloor = 3};
    taken = {.m_NeedItems = {.m_Cnt = 2}, .NPCIndex = 0, .m_QuestState = QuestState::Taken, .m_CurQuestValue = 1};
    // The choice is renewed at intervals, so half a second passes before it is read. The mark over
    // the head must agree with the choice.
    const auto offered = [&] {
        Step(0.5);
        EXPECT_EQ(Inspector::FieldOf(elder, "m_QuestMarkObj")->IsActive(), elder.m_pCurQuest != nullptr);
        return elder.m_pCurQuest;
    };
    EXPECT_EQ(offered(), nullptr);
    // Reaching floor 3 opens the new quest, while the taken one stands at 1 of 2 and is not
    // offered. Once it has 2 of 2, it goes before the new one.
    User().m_CurStageIndex = 3;
    EXPECT_EQ(offered(), &fresh);
    taken.m_CurQuestValue = 2;
    EXPECT_EQ(offered(), &taken);

    // The marks at the screen's edge point to a townsperson out of view. At 417 the elder still
    // counts as near, at 418 not, and the arrow is on the side where the elder stands: left when
    // the hero is to the right.
    for (const auto& [offset, left, right] :
         {std::tuple{417.f, false, false}, {418.f, true, false}, {-418.f, false, true}}) {
        Me().PlaceAt(elder.Position() + Vec3{offset, 0, 0});
        Step(1);
        EXPECT_EQ(IsShowing("LobbyWindow.m_LeftQMarkObj"), left) << offset;
        EXPECT_EQ(IsShowing("LobbyWindow.m_RightQMarkObj"), right) << offset;
    }
    Lobby().SetLobbyStage(LobbyArea::FirstAzit);
    Frames(1);
    EXPECT_FALSE(IsShowing("LobbyWindow.m_RightQMarkObj")) << "at once, not at the next count";
}

}  // namespace
