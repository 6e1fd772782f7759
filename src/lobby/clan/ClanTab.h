#pragma once

#include "engine/Engine.h"

// What the clan window's tabs share. Their panels lie inside the window's, so they stay off the blur stack.
class ClanTab : public Behaviour {
public:
    static void Describe(Schema<ClanTab>& schema) { schema.FIELD(m_MainPanel); }

    // Every opening asks the server anew.
    void OpenWindow() {
        SetShown(true);
        Fetch();
    }
    void CloseWindow() { SetShown(false); }

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    virtual void Fetch() = 0;

    void SetShown(bool isShown) {
        m_MainPanel->SetActive(isShown);
        m_isVisible = isShown;
    }
};
