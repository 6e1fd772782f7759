#pragma once

#include <array>
#include <string_view>

#include "battle/StageTypes.h"
#include "core/net/Request.h"
#include "modes/ranked/RankingWindow.h"

class UserData;

namespace League {
inline constexpr int Normal = 0;
inline constexpr int Easy = 1;
inline constexpr int Count = 2;
}  // namespace League

// What differs between the four ladders and the two ranking dungeons.
struct RankedMode {
    StageType stageType;
    std::string_view listOperation;
    std::string_view reportOperation;
    int ticket;
    std::array<int, League::Count> rewardItems;
    double UserData::*coolTimeEnd;
    int questType;
    int achievement;
    float countdownPeriod = 0.25f;
};

// The window of a ladder or a ranking dungeon. Each has two leagues, takes a ticket for an entry, and then makes the
// party rest for a cool-down that jewels can cut short.
class LeagueWindow : public RankingWindow {
public:
    explicit LeagueWindow(const RankedMode& mode) : m_Mode(mode) {}

    static void Describe(Schema<LeagueWindow>& schema);

    virtual void OpenWindow();
    void ClickNormal() { SwitchLeague(League::Normal); }
    void ClickEasy();
    void ClickCoolTimeResetBtn();

    int RewardItem() const override { return m_Mode.rewardItems[m_iLeague]; }

    // Each gives false, and tells the player why, when there can be no fight now.
    bool CheckRested() const;
    bool PayEntry();
    // Closes the window and starts the fight that has been paid for.
    void EnterFight();

protected:
    Routine RequestList();
    // The report of a fight: the player, what `outcome` tells, and the league.
    Routine RequestReport(std::function<Fields()> outcome);
    // Credits the reward of an accepted report and shows it. The cool-down starts over.
    void GrantReward(int titleText, int rank, int count);
    void UpdateTicketLabel();

private:
    void Update() override { UpdateCoolTimeLabel(); }
    void UpdateCoolTimeLabel();
    void SwitchLeague(int league);
    void SetCoolTime(double secondsFromNow);
    int CoolSecondsLeft() const;

    const RankedMode& m_Mode;
    int m_iLeague = League::Normal;
    // The league of the last fight entered. Its report and its reward belong there, whichever league the window
    // shows by the time they go out or come back.
    int m_FightLeague = League::Normal;
    int m_ResetNeedJewelCnt = 500;
    float m_fUpdateTime = 0;

    std::array<Toggle*, League::Count> m_LeagueTabs{};
    Label* m_LeagueTextLabel = nullptr;
    Label* m_LeftTicketCntLabel = nullptr;
    Label* m_CoolTimeLabel = nullptr;
    Node* m_CoolResetBtn = nullptr;
    Label* m_ResetNeedJewelLabel = nullptr;
    Node* m_RulesNote = nullptr;  // Has the countdown's place while there is none.
};
