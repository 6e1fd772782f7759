#pragma once

#include "engine/Engine.h"

// Where the master writes the clan's notice.
class ChangeClanNoticeWindow : public Behaviour {
public:
    static void Describe(Schema<ChangeClanNoticeWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickEditBtn();

    Routine REQ_changeclannotice(std::string Message);
    void RES_changeclannotice(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    TextInput* m_Input = nullptr;
    bool m_isSending = false;  // Until the reply to the last press.
};
