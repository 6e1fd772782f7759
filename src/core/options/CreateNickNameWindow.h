#pragma once

#include "engine/Engine.h"

// Changes the player's nickname: once for free, and for jewels after that.
class CreateNickNameWindow : public Behaviour {
public:
    static void Describe(Schema<CreateNickNameWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickSendMessage();

    Routine REQ_changenickname();
    void RES_changenickname(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    int m_NeedJewel = 0;  // Fixed when the window opens.

    TextInput* m_MessageInputLabel = nullptr;
    Label* m_NeedJewelLabel = nullptr;
};
