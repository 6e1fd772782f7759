#pragma once

#include "engine/Engine.h"

class ItemListSlot;

// Shows the drop of the special boss that has just fallen. The fight credits the drop, and opens and closes this.
class BossStageRewardWindow : public Behaviour {
public:
    static void Describe(Schema<BossStageRewardWindow>& schema);

    void OpenWindow();
    void CloseWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    ItemListSlot* m_DropItemListSlot = nullptr;
};
