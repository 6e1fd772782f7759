/*
 * Runs stories through the talk window, both a floor's own and scripts handed to it directly, and
 * checks the pages, pictures and flags that result. A script is a list of key=value lines: a
 * speech line makes a page, and the lines before it choose the speaker, side and animations for
 * it. A floor's story holds the stage in its spawn state until the last page is turned. The
 * tutorial's seen flags are tested here too, by writing their file and loading it back.
 */
#include "battle/FightTest.h"
#include "battle/TalkWindowManager.h"
#include "battle/TutorialManager.h"
#include "core/FileIO.h"
#include "lobby/hub/LobbyWindow.h"
#include "playtest/Inspector.h"

class StoryTest : public FightTest {
protected:
    static TalkWindowManager& Story() { return *Main::m_TalkWindowManager; }
    void TurnPage() { Tap("TalkWindowManager.ClickBtn"); }

    // As "side|name|speech|portrait".
    std::string Page() {
        // Side 0 is the fallback, so this also answers 0 when neither face is showing.
        const int side = IsShowing("TalkWindowManager.m_TalkWindowRightFace[1]") ? 1 : 0;
        Node& node = *Inspector::FieldOf(Story(), Format("m_TalkWindowRightFace[{0}]", side));
        const TalkWindowRightFace& face = *node.Get<TalkWindowRightFace>();
        // The last model below the face is taken as the portrait; a speaker without one gives an
        // empty field.
        const std::vector<Model*> portraits = node.GetAllBelow<Model>();
        return Format("{0}|{1}|{2}|{3}", side, face.m_CharName->Text(), face.m_Speech->Text(),
                      portraits.empty() ? "" : portraits.back()->ModelName());
    }
};

TEST_F(StoryTest, SpeakersAlternateWhileTheFirstMonsterWaits) {
    // Speakers change sides by themselves: character 3 stands on side 1 and character 5 on side 0.
    // Character 4 would go back to 1, but its charside line puts it on side 0. The second speech
    // contains an equals sign, so a line may be split at the first one only.
    Tables().Find_SST_Table(0)->Talk.values[Language::English] = {{"charindex=3", "speech=One", "speech=1+1=2",
                                                                   "charindex=5", "speech=Three", "charindex=4",
                                                                   "charside=1", "speech=Four"}};
    Stage().EnterStage(StageType::Normal);
    // The three seconds show that waiting alone neither turns a page nor lets the monster in.
    Do("wait TalkWindowManager.m_MainPanel\nstep 3");
    for (const std::string_view page : {"1|Vesper|One|portrait/vesper", "1|Vesper|1+1=2|portrait/vesper",
                                        "0|Aurelia|Three|portrait/aurelia", "0|Flint|Four|portrait/flint"}) {
        EXPECT_EQ(Page(), page);
        EXPECT_EQ(Stage().m_StageState, STAGESTATE::SPAWN_SUB1_NMONSTER);
        TurnPage();
    }
    EXPECT_FALSE(Story().m_isVisible);
    EXPECT_LT(RunUntil(STAGESTATE::PLAYING), 0.1);
}

TEST_F(StoryTest, TheOpenerChoosesTheBackgroundAndCannotBeInterrupted) {
    // A script without lines opens nothing, so the stage is not held up.
    Story().OpenWindow({}, 2);
    EXPECT_FALSE(Stage().m_isTalking);
    Story().OpenWindow({"bg=7", "charindex=-1", "speech=Silence"}, 4);
    // Comes while the story above is open and must change nothing. Background 4 then shows that
    // the opener's number wins over bg=7 in the script, and charindex=-1 leaves name and portrait
    // empty.
    Story().OpenWindow({"bg=7", "speech=Noise"}, 5);
    EXPECT_EQ(Try("get TalkWindowManager.m_BGSprite").sprite, "bg4");
    EXPECT_EQ(Page(), "1||Silence|");
}

TEST_F(StoryTest, AnimationsStayUntilTheEndAndTheIdleKeysChangeNothing) {
    const auto animations = [] { return Inspector::FieldOf(Story(), "m_AnimationRoot")->GetAllBelow<Model>().size(); };
    // Mixes keys that must have no visible effect with ones that do. The blanks around charindex
    // and its value have to be trimmed for Vesper to appear.
    Story().OpenWindow({"loadanifile=effect/shine", "setaniname=idle", "mustNeedAction=swap^3", "SetMask=a",
                        "SetPieceType=b", "charstate=2", " charindex= 3 ", "speech=One", "speech=", "speech=Three",
                        "loadanifile=effect/stun", "speech=Four"},
                       1);
    EXPECT_EQ(Page(), "1|Vesper|One|portrait/vesper");
    // One row for each page: an empty speech still takes a page but hides the text box, and the
    // second animation joins the first instead of replacing it.
    for (const auto& [count, hasSpeech] : {std::pair{1, true}, {1, false}, {1, true}, {2, true}}) {
        EXPECT_EQ(animations(), count);
        EXPECT_EQ(IsShowing("TalkWindowManager.m_TalkBoxFrameObj"), hasSpeech);
        TurnPage();
    }
    Step(Frame);
    EXPECT_EQ(animations(), 0);
}

TEST_F(StoryTest, AFaultyScriptStillEnds) {
    int warnings = 0;
    const auto listening = Log::Subscribe([&](Log::Level level, auto) { warnings += level == Log::Level::Warning; });
    // Three values cannot be used: a character that is not a number, side 7 and an empty
    // background. They match the three warnings, and the speaker set before them stays. The last
    // line has no speech after it and makes no page.
    Story().OpenWindow({"charindex=3", "charindex=x", "charside=7", "bg=", "speech=Still here", "charindex=4"}, 1);
    EXPECT_EQ(Page(), "1|Vesper|Still here|portrait/vesper");
    EXPECT_EQ(warnings, 3);
    TurnPage();
    EXPECT_FALSE(Stage().m_isTalking);

    // Without a speech there is no page to turn, so the window must not stay open and hold the
    // stage.
    Story().OpenWindow({"charindex=3"}, 1);
    EXPECT_FALSE(Stage().m_isTalking);
    EXPECT_FALSE(IsShowing("TalkWindowManager.m_MainPanel"));
}

TEST_F(StoryTest, SeenFlagsSurviveAFileThatIsTooLongOrDamaged) {
    // Writes the line as the saved file, loads it and returns the seen flag of the first entry.
    const auto load = [](std::string_view line) {
        Main::m_FileIO->writeStringToFile(line, "tutorial01");
        Main::m_TutorialManager->LoadShowStateFile();
        return Tables().m_STT.Find(0)->m_isSaw;
    };
    // One flag more than the table has entries: the leading 1 plus a zero for each entry.
    std::string tooLong = "1";
    for (int i = 0; i < Tables().m_STT.Size(); ++i) tooLong += ",0";
    EXPECT_EQ(load(tooLong), 1);
    // The first field alone would clear the flag. It stays 1, so a line with an unreadable field
    // is dropped as a whole.
    EXPECT_EQ(load("0,x"), 1);
    Main::m_TutorialManager->SaveShowState();
    // Saving writes one flag for each entry, which is the long line without its surplus zero.
    EXPECT_EQ(Main::m_FileIO->readStringFromFile("tutorial01").value() + ",0", tooLong);
}

TEST_F(StoryTest, LeavingTheFightInMidStoryLeavesTheStoryBehind) {
    // Two pages, so leaving on the first breaks off a story that still has something to say.
    Tables().Find_SST_Table(0)->Talk.values[Language::English] = {{"charindex=3", "speech=One", "speech=Two"}};
    Stage().EnterStage(StageType::Normal);
    Do("wait TalkWindowManager.m_MainPanel\nstep 1\nkey back");
    StepUntil([] { return Main::m_LobbyWindow->m_isVisible; });
    EXPECT_FALSE(Story().m_isVisible);
    EXPECT_FALSE(Stage().m_isTalking);

    Stage().EnterStage(StageType::Normal);
    Do("wait TalkWindowManager.m_MainPanel");
    EXPECT_EQ(Page(), "1|Vesper|One|portrait/vesper") << "the floor tells its story from the start";
}
