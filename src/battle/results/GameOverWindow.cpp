/*
 * Runs what follows a defeat: a window opens, and both ways out of it revive the party. Ending it,
 * by button or when the countdown runs out, sets the stage type and loads the floor again. Paying
 * takes the jewels and returns to PLAYING without a load.
 */
#include "battle/results/GameOverWindow.h"

#include "battle/StageManager.h"
#include "battle/actors/MyCharManager.h"
#include "core/Game.h"
#include "growth/CurrencyCounter.h"

namespace {

constexpr int ContinuePrice = 50;
constexpr float DecisionTime = 5;

}  // namespace

void FloorDefeatWindow::Describe(Schema<FloorDefeatWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_DieingMessageLabel).HANDLER(OpenWindow).HANDLER(ClickEnd);
}

void FloorDefeatWindow::OpenWindow() {
    Main::m_JewelWindow->OpenWindow();
    ShowWindow(*this);
}

void FloorDefeatWindow::CloseWindow() {
    // A countdown left running could end a later defeat early if the window opened again within
    // its five seconds.
    CancelTweens(GetNode());
    HideWindow(*this);
}

void FloorDefeatWindow::ClickEnd() {
    // The buttons can still be reached while the window slides out.
    if (!m_isVisible) return;
    CloseWindow();
    Main::m_MyCharManager->Revival();
    Main::m_StageManager->SetStageType(StageType::Normal);
    Main::m_StageManager->SetState(STAGESTATE::LOADING);
}

void GameOverWindow::Describe(Schema<GameOverWindow>& schema) {
    schema.Include<FloorDefeatWindow>().FIELD(m_PriceLabel).FIELD(m_LeftTimeGauge).HANDLER(ClickContinue);
}

void GameOverWindow::OpenWindow() {
    // A second call would start another countdown beside the first.
    if (m_isVisible) return;
    FloorDefeatWindow::OpenWindow();
    m_PriceLabel->SetText(ToText(ContinuePrice));
    m_LeftTimeGauge->SetValue(1);
    TweenValue(GetNode(), 1, 0, DecisionTime, [this](float left) { m_LeftTimeGauge->SetValue(left); })
        .With(Ease::Linear)
        .Then([this] { Hide(); });
}

void GameOverWindow::ClickContinue() {
    if (!m_isVisible) return;
    // Exactly 50 jewels are enough; with 49 the window stays open and the countdown goes on.
    if (Main::m_UserData->m_HaveJewel < ContinuePrice) return ShowNotice(Text::NotEnoughJewels);
    Main::m_UserData->AddJewel(-ContinuePrice);
    Main::m_MyCharManager->Revival();
    CloseWindow();
    Main::m_StageManager->SetState(STAGESTATE::PLAYING);
}
