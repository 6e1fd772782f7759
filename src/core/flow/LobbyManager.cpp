/*
 * Drives the game from start through sign-in, login and title to lobby and stage, as a state
 * machine in one endless coroutine. SetState only records a request; FSM picks it up at the end of
 * a frame and runs that state's handler once. Handlers and the sign-in callback move the flow on
 * by calling SetState again.
 */
#include "core/flow/LobbyManager.h"

#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/hud/StageWindow.h"
#include "core/Game.h"
#include "core/SFXManager.h"
#include "core/flow/LoginWindow.h"
#include "core/net/PHPServerLayer.h"
#include "growth/CurrencyCounter.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/field/LobbyNPCManager.h"
#include "lobby/field/WorldBossManager.h"
#include "lobby/hub/GiftBoxManager.h"
#include "lobby/hub/LobbyWindow.h"
#include "lobby/hub/MainMenuWindow.h"
#include "modes/events/OneDayGiftWindow.h"
#include "platform/Platform.h"

namespace {

constexpr float SettlingTime = 0.1f;
constexpr size_t DeviceTagLength = 4;

// Takes the first four characters of the id for the name: "ab12cd" with "NoName" gives
// "NoNameab12". A shorter id is used whole, as substr stops at the end.
void UseDeviceIdentity(std::string_view namePrefix) {
    const std::string& deviceId = Main::m_Platform->deviceId;
    Main::m_UserData->m_GoogleID = deviceId;
    Main::m_UserData->m_GoogleUserNickName = std::string(namePrefix) + deviceId.substr(0, DeviceTagLength);
}

}  // namespace

void LobbyManager::Describe(Schema<LobbyManager>& schema) {
    schema.FIELD(m_FSMStartDelay);
}

void LobbyManager::SetState(GAMEROOMSTATE state) {
    // Asking for the current state again runs its handler again, since the flag counts and not a
    // change of state. Of two requests before FSM looks, the last one wins.
    m_ActiveOnce = true;
    m_RoomState = state;
}

void LobbyManager::Start() {
    StartRoutine(FSM());
}

Routine LobbyManager::FSM() {
    if (m_FSMStartDelay) co_await WaitSeconds{SettlingTime};
    for (;;) {
        // Waiting at the top makes the `continue` below wait as well; otherwise an idle loop would
        // never give the frame back.
        co_await EndOfFrame{};
        // The flag is cleared before the handler runs, so a SetState made inside the handler
        // survives and is served on the next pass. Clearing it afterwards would lose that request.
        if (!std::exchange(m_ActiveOnce, false)) continue;
        switch (m_RoomState) {
            case GAMEROOMSTATE::NONE: BeginRun(); break;
            case GAMEROOMSTATE::GOOGLELOGIN: co_await SignIn(); break;
            case GAMEROOMSTATE::LOGIN: co_await LogIn(); break;
            case GAMEROOMSTATE::TITLE: ShowTitle(); break;
            case GAMEROOMSTATE::LOBBY: OpenLobby(); break;
            case GAMEROOMSTATE::STAGE: BeginStage(); break;
        }
    }
}

void LobbyManager::BeginRun() {
    Main::m_SFXManager->PlaySound("DM-CGS-01");
    Main::m_SFXManager->PlaySound("Casual Theme #3");
    UseDeviceIdentity("");
    SetState(GAMEROOMSTATE::GOOGLELOGIN);
}

Routine LobbyManager::SignIn() {
    Main::m_Platform->signIn->Activate();
    co_await WaitSeconds{SettlingTime};

    if (Main::m_Platform->signIn->IsAuthenticated()) {
        UseDeviceIdentity("NoName");
        SetState(GAMEROOMSTATE::LOGIN);
        Log::Debug("ddd3");
    } else {
        // The callback holds a bare `this`, so the manager must still exist when the answer comes.
        // Either answer leads to LOGIN.
        Main::m_Platform->signIn->Authenticate([this](bool success) { OnSignedIn(success); });
    }
    Main::m_UserData->SetNickName(Main::m_UserData->m_GoogleUserNickName);
}

// A player who cannot sign in plays under the device's identity.
void LobbyManager::OnSignedIn(bool success) {
    if (success) {
        Main::m_UserData->m_GoogleID = Main::m_Platform->signIn->UserId();
        Main::m_UserData->m_GoogleUserNickName = Main::m_Platform->signIn->UserName();
    } else {
        UseDeviceIdentity("NoName");
        Log::Debug("ddd2");
    }
    SetState(GAMEROOMSTATE::LOGIN);
}

// The reply's handler moves the flow on. There is no second try.
Routine LobbyManager::LogIn() {
    PHPServerLayer& link = *Main::m_PHPServerLayer;
    co_await link.REQ_Login();
    // The flag is read only once the request is over. After a failure FSM keeps idling in LOGIN
    // until something calls SetState.
    if (!Main::m_UserData->m_isLoginEnd) Log::Error("The login at {0} failed: {1}", link.url, link.LastFailure());
}

void LobbyManager::ShowTitle() {
    Main::m_LoginWindow->OpenWindow();
    Main::m_WorldBossManager->Init();
    Main::m_LobbyNPCManager->Init();
    Main::m_StageWindow->ClickChangeCharBtn(0);
    for (MyStat* stat : Main::m_MyStat) {
        stat->ResetStat();
        stat->ResetHP();
    }
    Main::m_LobbyCharManager->InitMyCharData();
}

void LobbyManager::OpenLobby() {
    Main::m_LoginWindow->CloseWindow();
    Main::m_LobbyWindow->OpenWindow();
    Main::m_MainMenuWindow->OpenWindow();
    Main::m_PointWindow->OpenWindow();
    Main::m_JewelWindow->OpenWindow();
    Main::m_RunePointWindow->OpenWindow();
    Main::m_WeaponPointWindow->OpenWindow();
    Main::m_AngelPointWindow->OpenWindow();
    Main::m_GiftBoxManager->SetActive(true);

    Main::m_StageManager->SetState(STAGESTATE::NONE);
    Main::m_StageManager->m_isStageFirstDie = false;
    Main::m_GiftBoxManager->UpdateBoxList();
    for (MyStat* stat : Main::m_MyStat) stat->ResetStat();
    Main::m_LobbyCharManager->InitMyCharData();
    // Reading and clearing the flag in one step opens the gift window once for each time it is
    // set, not on every return to the lobby.
    if (std::exchange(Main::m_UserData->m_OpenGiftBoxWindow, false)) Main::m_OneDayGiftWindow->OpenWindow();
}

// The battle reopens the lobby window itself, so the flow stays in STAGE until the next entry.
void LobbyManager::BeginStage() {
    Main::m_LobbyWindow->CloseWindow();
    Main::m_StageManager->SetState(STAGESTATE::LOADING);
}
