#pragma once

#include "engine/Engine.h"

class RowList;
struct StageTable;

// The floors that have a story, for reading it again.
class StoryListWindow : public Behaviour {
public:
    static void Describe(Schema<StoryListWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void UpdateBossStageList();

    // Both tabs have the same list, so the layout shows neither.
    void ClickAreaBoss() { UpdateBossStageList(); }
    void ClickBossKing() { UpdateBossStageList(); }

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    RowList* m_SlotList = nullptr;
};

class StoryListSlot : public Behaviour {
public:
    static void Describe(Schema<StoryListSlot>& schema);

    void SetData(const StageTable* floor);
    void ClickBtn();

private:
    const StageTable* m_pSST = nullptr;

    Sprite* m_StageBg = nullptr;
    Label* m_StageNameLabel = nullptr;
};
