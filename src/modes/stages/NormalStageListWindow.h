#pragma once

#include "engine/Engine.h"

class PanelShowManager_Scale;
class RowList;
struct StageTable;

// The floors of one difficulty. Choosing one makes it the current floor; the fight is started from the lobby.
class NormalStageListWindow : public Behaviour {
public:
    static constexpr int FloorsPerDifficulty = 15;

    static void Describe(Schema<NormalStageListWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickNormal() { ShowDifficulty(0); }
    void ClickHard() { ShowDifficulty(1); }
    void ClickHell() { ShowDifficulty(2); }
    // The list stays where it was scrolled to.
    void UpdateStageList();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void ShowDifficulty(int difficulty);

    int m_DiffListOffset = 0;

    RowList* m_SlotList = nullptr;
    PanelShowManager_Scale* m_LockPanel = nullptr;  // Says what opens the harder tabs, until one is tapped.
};

class NormalStageListSlot : public Behaviour {
public:
    static void Describe(Schema<NormalStageListSlot>& schema);

    void SetData(const StageTable* floor);
    void ClickBtn();

private:
    const StageTable* m_pSST = nullptr;
    bool m_isClear = false;  // The floor may be chosen, whether or not its boss is beaten.

    Sprite* m_StageBg = nullptr;
    Label* m_StageNumberLabel = nullptr;
    Label* m_StageNameLabel = nullptr;
    Label* m_StageLevelLabel = nullptr;
    Node* m_DropPetRoot = nullptr;
    Sprite* m_BossFaceSprite = nullptr;
    Node* m_CurStageObj = nullptr;
    Node* m_ClearStageObj = nullptr;
};

// Whether the player has climbed as high as this floor.
bool IsFloorReached(const StageTable& floor);
// The sprite of the floor's place, lit or dark.
std::string FloorBanner(const StageTable& floor, bool isLit);
