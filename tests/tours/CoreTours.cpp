/*
 * Brings up the title, options, progress, message boxes and sheets, and calls Look with a name for
 * each state. Windows are opened directly through Main or by the commands that Do and Tap run. The
 * steps of a tour build on one another, since each starts from what the one before left on the
 * screen.
 */
#include "core/options/OptionWindow.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestInfoWindow.h"
#include "core/progress/QuestListWindow.h"
#include "platform/Platform.h"
#include "platform/SheetPresenter.h"
#include "tours/Tour.h"
#include "ui/LoadingWindow.h"
#include "ui/MessageBoxManager.h"

TOUR(Title) {
    // The fixture has already gone on to the town, so the title needs a new start. Kill keeps the
    // data folder, and with it the account.
    Kill();
    StartToTitle();
    Look("title", 1.5);
    Main::m_LoadingWindow->OpenWindow();
    Look("loading");
}

TOUR(Options) {
    Main::m_OptionWindow->OpenWindow();
    Look("options");
    Tap("OptionWindow.ClickSelectLanguageBtn");
    Look("languages");
    Do("key back\ntap OptionWindow.ClickChangeNickNameBtn\ntype CreateNickNameWindow.m_MessageInputLabel 달빛 Mira");
    Look("nickname");
    Do("key back\ntap OptionWindow.ClickShowIntro");
    for (int page = 0; page < 5; ++page) {
        // The look comes before the tap that turns the page, so the fifth tap follows intro4 and
        // the tour goes on in the option window.
        Look(Format("intro{0}", page));
        Tap("IntroWindow.ClickBtn");
    }
    Tap("OptionWindow.ClickReset");
    Look("question");
}

TOUR(Progress) {
    Main::m_QuestListWindow->OpenWindow();
    // The empty list has to be looked at before the loop below marks the quests as taken.
    Look("quests-none");
    for (QuestTable& quest : Tables().m_QST) quest.m_QuestState = QuestState::Taken;
    QuestListWindow::UpdateQuest(QuestType::CharLevel, 5);
    Main::m_QuestListWindow->OpenWindow();
    Look("quests");
    Do("key back");

    for (QuestTable& quest : Tables().m_QST) {
        quest.m_QuestState = QuestState::NotTaken;
        // Shows each quest untouched and with its full count: one that needs 10 is opened at 0 and
        // at 10.
        for (const int progress : {0, quest.m_NeedItems.m_Cnt}) {
            quest.m_CurQuestValue = progress;
            Main::m_QuestInfoWindow->OpenWindow(Tables().Find_LNP_Table(quest.NPCIndex), &quest);
            Look(Format("quest{0}", quest.QuestType == QuestType::GETITEM ? "-collect" : ""), 0);
            Main::m_QuestInfoWindow->CloseWindow();
        }
    }
    for (const LobbyNPCTable& townsperson : Tables().m_LNP) {
        // A townsperson without a quest is shown by passing null for it.
        Main::m_QuestInfoWindow->OpenWindow(&townsperson, nullptr);
        Look(Format("talk{0}", townsperson.m_NPCType), 0);
        Main::m_QuestInfoWindow->CloseWindow();
    }

    ACVWindow::AddACVCnt(Achievement::WavesWon, 12345);
    Main::m_ACVWindow->OpenWindow();
    Look("achievements");
    Do("key back\nopen QuestWindow");
    Look("old-achievements");
}

TOUR(MessageBoxes) {
    ShowNotice(Text::NotEnoughJewels);
    Look("notice");
    // The notice is answered first, so that the back key brings up the question about quitting.
    Do("tap MessageBoxManager.ClickYes\nkey back");
    Look("quit");
    Tap("MessageBoxManager.ClickNo");
    // Goes straight to the dispatcher with no request behind it: operation keyerror, result 1,
    // empty payload.
    Reply("keyerror?1&");
    Look("duplicate-login");
    // Its only answer, by the button or the back key, ends the game, and the tour goes on.
    Main::m_MessageBoxManager->ClickNo();
    Main::m_MessageBoxManager->Add_Message(GameMessageType::UpdateApp, ErrorList::GetErrorText(Text::UpdateRequired));
    Look("update");
}

TOUR(StandInSheets) {
    SheetPresenter& sheets = *Main::m_Platform->presenter;
    // The callbacks here and below do nothing, so no outcome of the ad or the purchase reaches the
    // game.
    sheets.ShowAdCard([] {});
    Look("ad");
    sheets.ConfirmPurchase("jpcd_5000", [](bool) {});
    Look("purchase");
    sheets.ShowShareSheet({Main::m_Platform->CacheDirectory() / "shared img.png", "Four Lanterns",
                           Main::m_Platform->Edition().storePage});
    Look("share");
}
