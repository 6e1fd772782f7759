#pragma once

#include <deque>
#include <string>

#include "core/tables/ErrorList.h"
#include "engine/Engine.h"

// What a box asks, and so what its Yes does.
enum class GameMessageType {
    NorMessage,
    ExitGame,
    ExitApp,
    UpdateApp,
    ResetStageIndex,
    SpeedAds,
    BanChat,
    DeleteAccount1,
    DeleteAccount2,
    DeleteAccount3,
    DeleteMember,
    LeaveClan,
};

struct YesNoWindowElement {
    GameMessageType WindowType = GameMessageType::NorMessage;
    std::string exp;
    int m_TempIndex0 = -1;  // The floor of a ResetStageIndex question.
};

// The one message box. Boxes wait their turn in the order they came.
class MessageBoxManager : public Behaviour {
public:
    static void Describe(Schema<MessageBoxManager>& schema);

    void Add_Message(GameMessageType _WindowType, std::string _Exp, int _tempIndex0 = -1);
    void MsgAddExitGame();

    // OK is a Yes.
    void ClickYes();
    void ClickNo();
    // The back key is a No, but a box that ends the game has nothing to refuse: a ban or a second login on another
    // device cannot be waved away, to play on with every save refused.
    void ClickBack();

    bool isShow = false;
    std::string m_OutMemberUserID;
    std::string m_BanChatUserID;

private:
    void Update() override;
    void ShowMessage(bool _isShow);
    void UpdateWindow();
    void ProcessMessage();

    std::deque<YesNoWindowElement> m_YesNoWindows;
    YesNoWindowElement m_CurWindowInfo;

    Node* m_MainPanel = nullptr;
    Label* m_Exp = nullptr;
    Node* m_YesBtn = nullptr;
    Node* m_NoBtn = nullptr;
    Node* m_OKBtn = nullptr;
};

// Queues a box with an OK button: a ready text, or a numbered one with its placeholders filled.
void ShowNotice(std::string text);

void ShowNotice(int textNumber, const auto&... arguments) {
    ShowNotice(ErrorList::Message(textNumber, arguments...));
}

// Queues a question.
void Ask(GameMessageType kind, std::string text);

void Ask(GameMessageType kind, int textNumber, const auto&... arguments) {
    Ask(kind, ErrorList::Message(textNumber, arguments...));
}
