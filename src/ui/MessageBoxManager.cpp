/*
 * Shows queued messages one at a time and carries out what the player confirms. Ask and ShowNotice
 * only add to the queue; Update takes the next entry once no box is open, and fills and shows the
 * box. ClickYes runs the action of the current entry and closes the box, while ClickNo just closes
 * it.
 */
#include "ui/MessageBoxManager.h"

#include "core/Game.h"
#include "lobby/clan/Clan_Member_Window.h"
#include "lobby/clan/Clan_MyClanInfo_Window.h"
#include "modes/stages/NormalStageListWindow.h"
#include "platform/Platform.h"

void MessageBoxManager::Describe(Schema<MessageBoxManager>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_Exp).FIELD(m_YesBtn).FIELD(m_NoBtn).FIELD(m_OKBtn);
    schema.HANDLER(ClickYes).HANDLER(ClickNo).HANDLER(MsgAddExitGame);
}

void MessageBoxManager::Add_Message(GameMessageType _WindowType, std::string _Exp, int _tempIndex0) {
    m_YesNoWindows.push_back({_WindowType, std::move(_Exp), _tempIndex0});
}

void MessageBoxManager::MsgAddExitGame() {
    Add_Message(GameMessageType::ExitGame, "게임을 종료하시겠습니까? ");
}

void MessageBoxManager::ClickYes() {
    // The action runs while the box still counts as open. A question that it asks waits in the
    // queue until a later Update.
    ProcessMessage();
    ShowMessage(false);
}

void MessageBoxManager::ClickNo() {
    ShowMessage(false);
}

void MessageBoxManager::ClickBack() {
    m_CurWindowInfo.WindowType == GameMessageType::ExitApp ? ClickYes() : ClickNo();
}

void MessageBoxManager::Update() {
    if (isShow || m_YesNoWindows.empty()) return;
    // The entry moves out of the queue but is kept here, since the click that needs its kind and
    // index comes in a later frame.
    m_CurWindowInfo = std::move(m_YesNoWindows.front());
    m_YesNoWindows.pop_front();
    UpdateWindow();
    ShowMessage(true);
}

void MessageBoxManager::ShowMessage(bool _isShow) {
    isShow = _isShow;
    // The box stands over the text box that was typed into, which must not take keys from behind it: Enter would
    // send the same text again and queue one more box.
    if (isShow) Scene::Current().Input().SetFocus(nullptr);
    isShow ? ShowPanel(*m_MainPanel) : HidePanel(*m_MainPanel);
}

void MessageBoxManager::UpdateWindow() {
    using enum GameMessageType;
    const GameMessageType kind = m_CurWindowInfo.WindowType;
    // These three kinds leave nothing to choose and get the OK button alone. The others get Yes
    // and No.
    const bool isQuestion = kind != NorMessage && kind != ExitApp && kind != UpdateApp;
    m_Exp->SetText(m_CurWindowInfo.exp);
    m_YesBtn->SetActive(isQuestion);
    m_NoBtn->SetActive(isQuestion);
    m_OKBtn->SetActive(!isQuestion);
}

void MessageBoxManager::ProcessMessage() {
    using enum GameMessageType;
    UserData& user = *Main::m_UserData;
    switch (m_CurWindowInfo.WindowType) {
        case ExitGame:
        case ExitApp:
            // The save holds the quit back until it is answered.
            user.SaveData();
            Scene::Current().Quit();
            Log::Debug("application end");
            break;
        case UpdateApp:
            Main::m_Platform->links->Open(Main::m_Platform->Edition().storePage);
            Scene::Current().Quit();
            break;
        case ResetStageIndex:
            // Uses the index that was queued with the question, so the caller must have passed
            // one: the default is -1.
            user.m_CurStageIndex = m_CurWindowInfo.m_TempIndex0;
            user.m_CurSubStageIndex = 0;
            Main::m_NormalStageListWindow->UpdateStageList();
            break;
        // Deleting an account takes three boxes. Yes on the first queues the second, Yes on the
        // second queues the third, and only Yes there deletes. A No at any point ends the chain.
        case DeleteAccount1: Ask(DeleteAccount2, Text::AskDeleteAccountAgain); break;
        case DeleteAccount2: Ask(DeleteAccount3, Text::AskDeleteAccountAgain); break;
        case DeleteAccount3: user.DeleteAccount(); break;
        // The member is read from m_OutMemberUserID now, not from the queued entry, so it must
        // still be set when Yes is clicked.
        case DeleteMember: StartRoutine(Main::m_Clan_Member_Window->REQ_removeclanmember(m_OutMemberUserID)); break;
        case LeaveClan: StartRoutine(Main::m_Clan_MyClanInfo_Window->REQ_leaveclan()); break;
        case NorMessage:
        case SpeedAds:
        case BanChat: break;
    }
}

void ShowNotice(std::string text) {
    Ask(GameMessageType::NorMessage, std::move(text));
}

void Ask(GameMessageType kind, std::string text) {
    Main::m_MessageBoxManager->Add_Message(kind, std::move(text));
}
