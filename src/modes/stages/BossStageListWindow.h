/*
 * Declares a window that lists bosses of one type, and the row that its list is filled with. A row
 * holds only a pointer into the boss table, so the table has to outlive the rows.
 */
#pragma once

#include "core/GameTypes.h"
#include "engine/Engine.h"

class ItemListSlot;
class RowList;
struct BossStageTable;

// The special bosses of one kind.
class BossStageListWindow : public Behaviour {
public:
    static void Describe(Schema<BossStageListWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickAreaBoss();
    void ClickBossKing();
    void UpdateBossStageList();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    // Area bosses are listed until a tab is clicked.
    int m_BossStageType = BossType::AreaBoss;

    RowList* m_SlotList = nullptr;
    Label* m_LeftTicketCntLabel = nullptr;
};

class BossStageListSlot : public Behaviour {
public:
    static void Describe(Schema<BossStageListSlot>& schema);

    void SetData(const BossStageTable* boss);
    void ClickBtn();

private:
    // Null until SetData runs, which has to come before a click.
    const BossStageTable* m_pBST = nullptr;

    Sprite* m_StageBg = nullptr;
    Sprite* m_BossSprite = nullptr;
    Sprite* m_BossFaceSprite = nullptr;
    Label* m_BossNameLabel = nullptr;
    Label* m_BossLevelLabel = nullptr;
    Sprite* m_NeedPointSprite = nullptr;
    ItemListSlot* m_DropItemListSlot = nullptr;
};
