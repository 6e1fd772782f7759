/*
 * Runs what the ladders and ranking dungeons share: leagues, tickets, the cool-down and the
 * requests. An entry goes through PayEntry and then EnterFight, which notes the league of the
 * fight; the report and the reward use that note, while lists use the league on show. The
 * cool-down is an end time in the user data, compared with the server's clock, so closing the
 * window does not stop it. Update keeps the label in step with it.
 */
#include "modes/ranked/LeagueWindow.h"

#include "battle/StageManager.h"
#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestListWindow.h"
#include "modes/RequireItem.h"
#include "modes/ranked/RankingRewardWindow.h"

namespace {

// Half an hour, counted from the entry and again from the reward.
constexpr double CoolSeconds = 1800;
// Far enough in the past for the countdown to be gone at once.
constexpr double ResetCoolSeconds = -10;
// The strongest character decides: 10 extra levels still pass, 11 do not.
constexpr int MostExtraLevelsInEasyLeague = 10;

}  // namespace

void LeagueWindow::Describe(Schema<LeagueWindow>& schema) {
    schema.Include<RankingWindow>().FIELD(m_LeagueTabs).FIELD(m_LeagueTextLabel).FIELD(m_LeftTicketCntLabel);
    schema.FIELD(m_CoolTimeLabel).FIELD(m_CoolResetBtn).FIELD(m_ResetNeedJewelLabel).FIELD(m_RulesNote);
    schema.HANDLER(ClickNormal).HANDLER(ClickEasy).HANDLER(ClickCoolTimeResetBtn);
}

void LeagueWindow::OpenWindow() {
    if (m_isVisible) return;
    m_LeagueTabs[m_iLeague]->SetOn(true);
    m_LeagueTextLabel->SetText(ErrorList::Message(Text::FirstLeague + m_iLeague));
    m_ResetNeedJewelLabel->SetText(ToText(m_ResetNeedJewelCnt));
    UpdateTicketLabel();
    // What the countdown showed when the window was last open may be long past.
    m_fUpdateTime = 0;
    UpdateCoolTimeLabel();
    ShowWindow(*this);
    StartRoutine(Req_Ranking());
}

void LeagueWindow::ClickEasy() {
    if (std::ranges::max(Main::m_UserData->m_AddMaxLevel) <= MostExtraLevelsInEasyLeague) {
        return SwitchLeague(League::Easy);
    }
    // The league does not change, so its own tab is switched back on.
    m_LeagueTabs[m_iLeague]->SetOn(true);
    ShowNotice(Text::TooStrongForEasyLeague);
}

// The other league's places are not this one's, to be fought for or read while its own are on their way.
void LeagueWindow::SwitchLeague(int league) {
    if (std::exchange(m_iLeague, league) != league) m_SlotList->ClearList();
    // OpenWindow does nothing while the window is visible, so it is closed first. Reopening renews
    // the labels and asks for the list, even when the league is the same.
    CloseWindow();
    OpenWindow();
}

// In its last second the countdown reads 0:00:00 and still offers the reset, though it no longer holds anyone back.
void LeagueWindow::ClickCoolTimeResetBtn() {
    if (CoolSecondsLeft() <= 0) return;
    if (Main::m_UserData->m_HaveJewel < m_ResetNeedJewelCnt) return ShowNotice(Text::NotEnoughJewels);
    Main::m_UserData->AddJewel(-m_ResetNeedJewelCnt);
    SetCoolTime(ResetCoolSeconds);
    // Already below zero, so the next call redraws at once and does not wait out the period.
    m_fUpdateTime = -1;
    UpdateCoolTimeLabel();
}

bool LeagueWindow::CheckRested() const {
    if (CoolSecondsLeft() <= 0) return true;
    ShowNotice(Text::CoolTimeRunning);
    return false;
}

// A ticket that the item table does not list is not asked for.
bool LeagueWindow::PayEntry() {
    // The ticket goes only after the checks, so a refusal takes no ticket and starts no cool-down.
    if (!CheckRested()) return false;
    if (Main::m_GameTableManager->Find_ITM_Table(m_Mode.ticket)) {
        if (!RequireItem(m_Mode.ticket)) return false;
        Main::m_UserData->AddItem(m_Mode.ticket, -1);
    }
    SetCoolTime(CoolSeconds);
    return true;
}

void LeagueWindow::EnterFight() {
    m_FightLeague = m_iLeague;
    CloseWindow();
    Main::m_StageManager->EnterStage(m_Mode.stageType);
    // The quest and the achievement count entries, so a lost fight counts as well.
    QuestListWindow::AddQuestCnt(m_Mode.questType, 1);
    ACVWindow::AddACVCnt(m_Mode.achievement, 1);
}

Routine LeagueWindow::RequestList() {
    return Request(std::string(m_Mode.listOperation), [this] {
        return Fields{{"UserID", Main::m_UserData->m_ID}, {"League", m_iLeague}};
    });
}

Routine LeagueWindow::RequestReport(std::function<Fields()> outcome) {
    return Request(std::string(m_Mode.reportOperation), [this, outcome = std::move(outcome)] {
        Fields fields = outcome();
        fields.emplace(fields.begin(), "UserID", Main::m_UserData->m_ID);
        fields.emplace_back("League", m_FightLeague);
        return fields;
    });
}

void LeagueWindow::GrantReward(int titleText, int rank, int count) {
    // A fight in the easy league pays rewardItems[1], even if the window shows the normal league
    // by now.
    const int box = m_Mode.rewardItems[m_FightLeague];
    Main::m_UserData->AddItem(box, count);
    SetCoolTime(CoolSeconds);
    Main::m_RankingRewardWindow->OpenWindow(ErrorList::Message(titleText, rank), rank, box, count);
}

void LeagueWindow::UpdateTicketLabel() {
    const ItemTable* ticket = Main::m_GameTableManager->Find_ITM_Table(m_Mode.ticket);
    // A ticket that the item table does not list reads as 0.
    m_LeftTicketCntLabel->SetText(ErrorList::Message(Text::TicketCount, ticket ? ticket->m_CurCnt : 0));
}

void LeagueWindow::UpdateCoolTimeLabel() {
    // Counts down by frame time; with a period of 0.25 the label is redrawn about four times a
    // second.
    m_fUpdateTime -= Time::Delta();
    if (m_fUpdateTime > 0) return;
    m_fUpdateTime = m_Mode.countdownPeriod;

    const int left = CoolSecondsLeft();
    const bool isRunning = left >= 0;
    m_CoolResetBtn->SetActive(isRunning);
    m_RulesNote->SetActive(!isRunning);
    // With 1799 seconds left this gives 0 hours, 1799 % 3600 / 60 = 29 minutes and 1799 % 60 = 59
    // seconds.
    m_CoolTimeLabel->SetText(
        isRunning ? ErrorList::Message(Text::CoolTimeLeft, left / 3600, left % 3600 / 60, left % 60) : "");
}

void LeagueWindow::SetCoolTime(double secondsFromNow) {
    // coolTimeEnd points to a member of UserData, so the mode decides which end time is written.
    Main::m_UserData->*m_Mode.coolTimeEnd = Main::m_ServerTime + secondsFromNow;
}

// Negative once the end has passed: about -10 after a paid reset, which hides the countdown.
int LeagueWindow::CoolSecondsLeft() const {
    return ToInt(Main::m_UserData->*m_Mode.coolTimeEnd - Main::m_ServerTime);
}
