#pragma once

#include "engine/Engine.h"

class ItemListSlot;
struct BossStageTable;

// One special boss and its drop, and the way into its fight.
class BossStageInfoWindow : public Behaviour {
public:
    static void Describe(Schema<BossStageInfoWindow>& schema);

    // Also makes this the boss that the next special fight is against.
    void OpenWindow(const BossStageTable* boss);
    void CloseWindow();
    void ClickEnter();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void Show_Pet(int petPosition);

    Label* m_NameLabel = nullptr;
    Sprite* m_GradeSprite = nullptr;
    ItemListSlot* m_DropItemListSlot = nullptr;
    Node* m_ModelingRoot = nullptr;
};
