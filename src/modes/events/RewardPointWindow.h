#pragma once

#include "engine/Engine.h"

// Pays out the gold that the player's record says was collected in their absence.
class RewardPointWindow : public Behaviour {
public:
    static void Describe(Schema<RewardPointWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickGetPoint();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    Label* m_RewardPointLabel = nullptr;
};
