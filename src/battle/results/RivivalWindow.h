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
    ItemListSlot* m_RewardBoxSlot = nullptr;
    Label* m_RewardBoxCntLabel = nullptr;
};
