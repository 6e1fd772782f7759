/*
 * Plays the options screen through its own buttons and checks the saved files, the notices and the
 * player's data that result. Each test starts from a launched game with the option window already
 * open. Tap and Do must succeed, while Try hands back the error of a command that could not run.
 * Restart starts the game again, so a check after it shows what was really saved, not what was
 * still in memory.
 */
#include <fstream>

#include "core/options/CreateNickNameWindow.h"
#include "core/options/OptionWindow.h"
#include "engine/base/Resources.h"
#include "engine/draw/Font.h"
#include "engine/draw/TextLayout.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace {

class Options : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Main::m_OptionWindow->OpenWindow();
    }

    // Opens the name window only when it is not already showing, so a test can call this again
    // whether or not the last attempt closed it.
    void Rename(std::string_view name) {
        if (!IsShowing("CreateNickNameWindow.m_MainPanel")) Tap("OptionWindow.ClickChangeNickNameBtn");
        Do(Format("type CreateNickNameWindow.m_MessageInputLabel {0}", name));
        Tap("CreateNickNameWindow.ClickSendMessage");
    }

    // Gives one digit per switch in the order of the OptionState file, so the file line "0,0,1"
    // compares as "001".
    static std::string Switches() {
        const auto isOn = [](OptionTypeIndex option) { return Main::m_OptionWindow->GetOptionOnOffState(option); };
        return Format("{0}{1}{2}", isOn(OptionTypeIndex::BGM), isOn(OptionTypeIndex::SoundFx),
                      isOn(OptionTypeIndex::Blur));
    }
};

TEST_F(Options, SwitchesAreWrittenAtOnceAndADamagedFileKeepsDefaults) {
    Tap("OptionWindow.ClickBgm");
    // The switches start as 1,1,0, so one tap on the music switch must already have written 0,1,0,
    // with no save step in between.
    EXPECT_EQ(ReadFile(*m_Folder / "OptionState"), "0,1,0\n");
    EXPECT_EQ(Main::m_Platform->audio->Music(), "");
    Tap("OptionWindow.ClickSound");
    // This button takes the third value from 0 to 1, as the next check shows.
    Tap("OptionWindow.ClickBlurOff");
    EXPECT_EQ(ReadFile(*m_Folder / "OptionState"), "0,0,1\n");

    // Each value is judged by itself. In "x,0" the unreadable first value keeps its default 1, the
    // 0 is taken, and the missing third keeps its default 0, which gives "100". The 2 in "1,1,2"
    // does not count as on.
    for (const auto& [line, switches] : {std::pair{"0,0,1", "001"}, {"1,1,2", "110"}, {"x,0", "100"}, {"", "110"}}) {
        // The unnamed stream is closed at the end of this statement, so the line is on disk before
        // Restart reads it.
        std::ofstream(*m_Folder / "OptionState") << line << '\n';
        Restart();
        EXPECT_EQ(Switches(), switches) << line;
    }
}

TEST_F(Options, TheLevelRewardIsPaidOneStepAtATime) {
    EXPECT_TRUE(Try("tap OptionWindow.ClickLevelRewardBtn").error) << "a new player has no reward to claim yet";

    // Puts the player exactly on the experience where level 12 starts. The window is then closed
    // and opened again, because the change was made behind its back.
    User().m_MaxExp = Tables().Find_LVT_Table(12)->m_iMinExp;
    Main::m_OptionWindow->CloseWindow();
    Step(1);
    Main::m_OptionWindow->OpenWindow();
    const int64_t jewels = User().m_HaveJewel;
    // Level 12 is enough for two steps. Each press pays one step with its own notice, and after
    // both the next reward stands at 15, so a third press must be refused.
    for (int press = 0; press < 2; ++press) {
        Tap("OptionWindow.ClickLevelRewardBtn");
        EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(314));
    }
    EXPECT_TRUE(Try("tap OptionWindow.ClickLevelRewardBtn").error) << "the next reward is at level 15";
    EXPECT_EQ(TakeNotice(), std::nullopt);
    EXPECT_EQ(User().m_HaveJewel, jewels + 200);
    EXPECT_EQ(Held(Item::WeaponTicket), 10);
    EXPECT_EQ(User().m_NextGetLevelReward, 15);
}

TEST_F(Options, TheFirstNickNameIsFreeAndTheNextCostsJewels) {
    // A comma is refused because names are stored in comma-separated texts, where it would shift
    // every value behind it.
    Rename("a,b");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::ForbiddenCharacter));
    Rename("달빛검사");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::NickNameChanged));

    // One jewel short of the price of 10000: the rename is refused and the old name stays.
    User().SetJewel(9999);
    Rename("Mira");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::NotEnoughJewels));
    EXPECT_EQ(User().m_NickName, "달빛검사");

    // Exactly the price is enough and leaves 0. The restart shows that the name and the payment
    // were both saved.
    User().SetJewel(10000);
    Rename("Mira");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::NickNameChanged));
    Restart();
    EXPECT_EQ(User().m_NickName, "Mira");
    EXPECT_EQ(User().m_HaveJewel, 0);
}

TEST_F(Options, ARenameSentTwiceBeforeItsReplyIsPaidOnce) {
    // Uses up the free rename, so that the next one has a price that could be charged twice.
    Rename("달빛검사");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::NickNameChanged));
    User().SetJewel(25000);
    Tap("OptionWindow.ClickChangeNickNameBtn");
    Do("type CreateNickNameWindow.m_MessageInputLabel Mira");
    // Called directly, with no frame stepped between the two calls, so the second arrives while
    // the first is still waiting for its reply.
    Main::m_CreateNickNameWindow->ClickSendMessage();
    Main::m_CreateNickNameWindow->ClickSendMessage();
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::NickNameChanged));
    EXPECT_EQ(TakeNotice(), std::nullopt);
    EXPECT_EQ(User().m_NickName, "Mira");
    // One payment leaves 25000 - 10000 = 15000; a second would have left 5000. The achievement
    // count of 2 is the free rename plus this paid one.
    EXPECT_EQ(User().m_HaveJewel, 15000);
    EXPECT_EQ(Tables().Find_ACV_Table(Achievement::NickNameChanges)->m_CurACVValue, 2);

    // Sending the name the player already has closes the window without a notice, so the test
    // waits for the window to go before it checks that nothing was charged.
    Tap("OptionWindow.ClickChangeNickNameBtn");
    Do("type CreateNickNameWindow.m_MessageInputLabel Mira");
    Main::m_CreateNickNameWindow->ClickSendMessage();
    StepUntil([] { return !Main::m_CreateNickNameWindow->m_isVisible; });
    EXPECT_EQ(TakeNotice(), std::nullopt) << "the name was already the player's";
    EXPECT_EQ(User().m_HaveJewel, 15000);
}

TEST_F(Options, ALanguageRelabelsAtOnceAndLastsForTheRun) {
    Do("tap OptionWindow.ClickSelectLanguageBtn\ntap LanguageSelectWindow.Click5");
    EXPECT_THAT(*Try("screen").labels, testing::Contains("Opciones"));
    // The language is not kept across a start: the new run is back in English.
    Restart();
    EXPECT_EQ(SelectedLanguage(), Language::English);
}

// "武器" is written alike in Japanese and in Chinese, but its second character is shaped differently.
TEST_F(Options, TextsThatStayAlikeTakeTheShapesOfTheNewLanguage) {
    Do("tap OptionWindow.ClickSelectLanguageBtn\ntap LanguageSelectWindow.Click2");
    // The labels are collected once and followed through every change, so the checks below are
    // about the same objects being given a new font, not about new labels.
    std::vector<Label*> labels;
    for (Label* label : Scene::Current().Root().GetAllBelow<Label>()) {
        if (label->Text() == "武器") labels.push_back(label);
    }
    ASSERT_THAT(labels, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(labels.front()->Block().Lines().font, &Font::Of(GlyphForms::Japanese));

    // The text is the same in all three languages, so a label that refreshed only on a changed
    // text would keep the old glyph shapes. The last step returns to Japanese to cover the way
    // back as well.
    for (const auto& [button, forms] : {std::pair{"Click3", GlyphForms::SimplifiedChinese},
                                        {"Click4", GlyphForms::TraditionalChinese},
                                        {"Click2", GlyphForms::Japanese}}) {
        Tap(Format("LanguageSelectWindow.{0}", button));
        for (Label* label : labels) EXPECT_EQ(label->Block().Lines().font, &Font::Of(forms)) << button;
    }
}

TEST_F(Options, ReadingTheIntroThroughIsRemembered) {
    Tap("OptionWindow.ClickShowIntro");
    // The file is checked before each tap, so it must still be absent while the fifth and last
    // page shows. The tap that leaves that page writes it.
    for (int page = 0; page < 5; ++page) {
        EXPECT_TRUE(IsShowing(Format("IntroWindow.m_Intros[{0}]", page)));
        EXPECT_EQ(ReadFile(*m_Folder / "IntroShow"), std::nullopt);
        Tap("IntroWindow.ClickBtn");
    }
    EXPECT_FALSE(IsShowing("IntroWindow.m_MainPanel"));
    EXPECT_EQ(ReadFile(*m_Folder / "IntroShow"), "1\n");
}

}  // namespace
