#pragma once

#include "engine/Engine.h"

class ItemListSlot;

// Rebirth: the climb starts over from the first floor and level 1, for boxes and a higher level cap.
class RivivalWindow : public Behaviour {
public:
    static void Describe(Schema<RivivalWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickRivival();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    // The fight goes on behind the window, and a floor that falls meanwhile changes the reward.
    void Update() override;
    void ShowReward();

    int m_ShownFloor = -1;
    ItemListSlot* m_RewardBoxSlot = nullptr;
    Label* m_RewardBoxCntLabel = nullptr;
};
