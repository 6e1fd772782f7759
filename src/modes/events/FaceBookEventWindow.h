#pragma once

#include "engine/Engine.h"

// Gives jewels, once, for the code word that is published on the game's social page.
class FaceBookEventWindow : public Behaviour {
public:
    static void Describe(Schema<FaceBookEventWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickGetCode();
    void ClickSendMessage();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    TextInput* m_MessageInputLabel = nullptr;
};
