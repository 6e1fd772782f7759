#pragma once

#include "engine/Engine.h"

// The pet card draw. The shop and the result window draw through it without showing it.
class GotchaWindow : public Behaviour {
public:
    static constexpr int Price = 200;

    static void Describe(Schema<GotchaWindow>& schema);
    static int RollGrade();

    void OpenWindow();
    void CloseWindow();
    // Pays and draws, and goes on doing so while the result window's automatic repeat is on.
    void ClickGotcha();
    void CancelPendingDraw() { CancelTweens(GetNode()); }
    void GetPetCard();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    int m_iGetCardGrade = 1;
};
