#include <fstream>

#include "core/AdmobRewardAds.h"
#include "core/FileIO.h"
#include "core/SFXManager.h"
#include "core/options/OptionWindow.h"
#include "engine/sound/Audio.h"
#include "platform/Platform.h"
#include "platform/SheetPresenter.h"
#include "support/GameTest.h"

namespace {

class Services : public GameTest {
protected:
    static std::string Music() { return std::string(Main::m_Platform->audio->Music()); }

    // How many of so many presses show an advertisement, each of which is closed.
    int AdsShownIn(int presses) {
        int shown = 0;
        for (int press = 0; press < presses; ++press) {
            Main::m_AdmobRewardAds->ShowInterstitialAd();
            // Dismiss tells whether there was something to close, which adds 1 or 0 to the count.
            // Closing each one leaves the screen free for the next press.
            shown += Main::m_Platform->presenter->Dismiss();
            Main::m_Platform->Poll();
            Main::m_Platform->Poll();
        }
        return shown;
    }
};

TEST_F(Services, ALocalFileIsItsFirstLine) {
    const FileIO& files = *Main::m_FileIO;
    EXPECT_EQ(files.readStringFromFile("flag"), std::nullopt);
    files.writeStringToFile("1", "flag");
    EXPECT_EQ(files.readStringFromFile("flag"), "1");
    // A file without content has no first line, while one that holds just a line end has an empty
    // one. A carriage return is cut off together with the line feed.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"", std::nullopt}, {"\n", ""}, {"a\r\nb", "a"}};
    for (const auto& [content, line] : cases) {
        std::ofstream(files.pathForDocumentsFile("flag")) << content;
        EXPECT_EQ(files.readStringFromFile("flag"), line);
    }
}

TEST_F(Services, MusicIsNotRestartedAndWaitsForItsSwitch) {
    SFXManager& sound = *Main::m_SFXManager;
    sound.PlaySound("Battle");
    const std::string battle = Music();
    EXPECT_THAT(battle, testing::MatchesRegex("Battle0[1-5]"));
    // Stopped behind the manager's back, the track would be heard again only if it were restarted.
    Main::m_Platform->audio->StopMusic();
    sound.PlaySound(battle);
    EXPECT_EQ(Music(), "");

    Main::m_FileIO->writeStringToFile("0,1,0", "OptionState");
    Main::m_OptionWindow->LoadOptionStateFile();
    sound.PlaySound("Casual Theme #3");
    EXPECT_EQ(Music(), "");
    // The track that was asked for while music was off is remembered, and turning it on starts
    // that track without another PlaySound.
    sound.ActiveBGM(true);
    EXPECT_EQ(Music(), "Casual Theme #3");
}

TEST_F(Services, AdsNeedTheServersFlagAndALanguageThatHasThem) {
    Step(1);
    Main::m_UserData->m_isEdit = 0;
    EXPECT_EQ(AdsShownIn(100), 0);
    Main::m_UserData->m_isEdit = 1;
    // 3000 out of 9900 is about three presses in ten. The choice is random, so the tolerance of
    // 150 leaves room for chance.
    EXPECT_NEAR(AdsShownIn(9900), 3000, 150);
    Main::m_UserData->m_SelectedLanguageIndex = Language::Japanese;
    EXPECT_EQ(AdsShownIn(100), 1) << "only the one that was loaded already";
}

TEST_F(Services, TheStoresSheetBuysOnlyWhenConfirmed) {
    std::vector<bool> answers;
    // Closing the sheet and going back must both answer false. Each question gets exactly one
    // answer, since three questions leave three entries.
    const auto ask = [&] {
        Main::m_Platform->presenter->ConfirmPurchase("jpcd_1000", [&](bool answer) { answers.push_back(answer); });
    };
    ask();
    Do("tap StandInSheets.ClickClose");
    ask();
    Do("key back");
    ask();
    Do("tap StandInSheets.ClickConfirm");
    EXPECT_THAT(answers, testing::ElementsAre(false, false, true));
}

}  // namespace
