/*
 * Lists the portraits and backgrounds for the lobby and stores the player's choice. UpdateWindow
 * gathers the rows meant for the list, and each LobbyCharListSlot shows one of them as locked,
 * open or chosen. A click on an open slot writes the choice to the user data, redraws that part of
 * the lobby and refreshes the list.
 */
#include "lobby/hub/LobbyCharListWindow.h"

#include "core/Game.h"
#include "growth/items/ItemInfoWindow.h"
#include "lobby/hub/LobbyWindow.h"

namespace {

constexpr Color LockedTint{0.5f, 0.5f, 0.5f};

// Returns a reference, so that SetData can compare the stored choice and ClickBtn can overwrite it
// through the same function.
int& ChoiceFor(const TalkTable& row) {
    return row.m_isBG ? Main::m_UserData->m_LobbyBGIndex : Main::m_UserData->m_LobbyCharIndex;
}

}  // namespace

void LobbyCharListWindow::Describe(Schema<LobbyCharListWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).HANDLER(CloseWindow);
}

void LobbyCharListWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateWindow();
    ShowWindow(*this);
}

void LobbyCharListWindow::CloseWindow() {
    if (!m_isVisible) return;
    Main::m_ItemInfoWindow->CloseWindow();
    HideWindow(*this);
}

void LobbyCharListWindow::UpdateWindow() {
    std::vector<const TalkTable*> listed;
    for (const TalkTable& row : Main::m_GameTableManager->m_TKT) {
        if (row.m_ShowList) listed.push_back(&row);
    }
    m_SlotList->Show<LobbyCharListSlot>(std::move(listed));
}

void LobbyCharListSlot::Describe(Schema<LobbyCharListSlot>& schema) {
    schema.FIELD(m_FaceSprite).FIELD(m_UnLockLevel).FIELD(m_LockMark).FIELD(m_ChosenMark).HANDLER(ClickBtn);
}

void LobbyCharListSlot::SetData(const TalkTable* row) {
    m_pTKT = row;
    // Reaching the level is enough: at level 10 a row with m_UnLockLevel 10 is open.
    m_isLock = Main::m_GameTableManager->GetLevel(Main::m_UserData->m_MaxExp) < row->m_UnLockLevel;
    m_FaceSprite->SetSprite(row->m_IconFileName);
    m_FaceSprite->SetColor(m_isLock ? LockedTint : Color{});
    m_UnLockLevel->SetText(Format("Lv.{0}", row->m_UnLockLevel));
    m_LockMark->SetActive(m_isLock);
    m_ChosenMark->SetActive(ChoiceFor(*row) == row->m_Index);
}

void LobbyCharListSlot::ClickBtn() {
    if (m_isLock) return ShowNotice(Text::PortraitLocked);
    ChoiceFor(*m_pTKT) = m_pTKT->m_Index;
    m_pTKT->m_isBG ? Main::m_LobbyWindow->UpdateLobbyBG() : Main::m_LobbyWindow->UpdateLobbyChar();
    // The chosen mark is set only in SetData, so the slots must be filled again for it to move.
    Main::m_LobbyCharListWindow->m_SlotList->Refresh();
}
