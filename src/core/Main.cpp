/*
 * Runs the game's upkeep: start-up loading, the periodic save, the server clock, the back key, and
 * the save made when the application is paused. Update saves before it advances the clock, so a
 * periodic save lacks the current frame's play time.
 */
#include "core/Main.h"

#include "core/Game.h"
#include "core/flow/IntroWindow.h"
#include "core/options/LanguageSelectWindow.h"
#include "core/options/OptionWindow.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/hub/LobbyWindow.h"
#include "ui/IDManager.h"

void Main::Awake() {
    m_UICamera = &Scene::Current().Input();
    UseGlyphFormsOf(m_Language);
    IDManager::Init();
    m_OptionWindow->LoadOptionStateFile();
    m_IntroWindow->LoadIntroShowStateFile();
}

void Main::Update() {
    m_fAutoSaveTime -= Time::Delta();
    if (m_fAutoSaveTime < 0) {
        m_fAutoSaveTime = AutoSavePeriod;
        m_UserData->SaveData();
    }
    AdvanceServerClock();
    if (m_UICamera->WasKeyPressed(Key::Back)) AnswerBackKey();
}

// The clock and the play time follow the wall clock, whatever the speed of the battle.
void Main::AdvanceServerClock() {
    const double now = Time::Now();
    const double elapsed = now - std::exchange(m_LastCheckTime, now);
    // The check time was already renewed above, so the wait before the login is not added to
    // either clock later.
    if (m_ServerTime == 0) return;
    m_ServerTime += elapsed;
    m_UserData->m_PlayTime += elapsed;
}

void Main::OnApplicationPause(bool pausedState) {
    if (!m_UserData->m_isLoginEnd) return;
    Log::Debug(pausedState ? "focusoff" : "focuson");
    if (!pausedState) return;

    // Leaves the hideout before the save below.
    if (LobbyArea::IsHideout(m_LobbyCharManager->m_LobbyStageType)) m_LobbyWindow->ClickTownStage();
    m_UserData->m_LastPauseTime = CommonFuctions::GetRealTimeSec();
    m_UserData->SaveData();
}
