/*
 * Declares the list window and the slot that shows one of its rows.
 */
#pragma once

#include "engine/Engine.h"

class RowList;
struct TalkTable;

// Where the player picks the lobby's portrait and the background behind it.
class LobbyCharListWindow : public Behaviour {
public:
    static void Describe(Schema<LobbyCharListWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    RowList* m_SlotList = nullptr;
};

// One portrait or background in the list; a click chooses it unless it is locked.
class LobbyCharListSlot : public Behaviour {
public:
    static void Describe(Schema<LobbyCharListSlot>& schema);

    void SetData(const TalkTable* row);
    void ClickBtn();

private:
    const TalkTable* m_pTKT = nullptr;
    // Worked out in SetData, so a level gained later counts only once the slot is filled again.
    bool m_isLock = false;

    Sprite* m_FaceSprite = nullptr;
    Label* m_UnLockLevel = nullptr;
    Node* m_LockMark = nullptr;
    Node* m_ChosenMark = nullptr;
};
