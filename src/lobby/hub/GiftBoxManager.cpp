#include "lobby/hub/GiftBoxManager.h"

#include <ranges>

#include "core/Game.h"
#include "engine/base/Countdown.h"
#include "growth/items/ItemListSlot.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/hub/MainMenuWindow.h"

namespace {

constexpr std::array StockedBoxes{Item::TownBox, Item::CardExchangeBox, Item::InfinityBox, Item::TimeAttackBox,
                                  Item::DailyBox};
constexpr std::array LadderBoxes{Item::PvPBox, Item::Tournament2Box, Item::Tournament3Box, Item::Tournament4Box};

// The three moments of a battle, or the texts that count down to them.
struct Moments {
    int enter;
    int start;
    int end;
};

int64_t CountHeld(const auto& items) {
    int64_t count = 0;
    for (const int item : items) {
        if (const ItemTable* row = Main::m_GameTableManager->Find_ITM_Table(item)) count += row->m_CurCnt;
    }
    return count;
}

// Once a battle is over, the label and the attack mode stay as they are until a newer schedule is stored. A game that
// was away while the battle ended shows the end of its countdown, as it would have seen it had it stayed.
void FollowSchedule(Moments times, Moments texts, Label& label, int& attackMode, std::optional<double>& lastCheck) {
    const double now = Main::m_ServerTime;
    const std::optional<double> before = std::exchange(lastCheck, now);
    const auto countDown = [&](int time, int text, bool isFighting) {
        const int left = ToInt(time - now);
        label.SetText(ErrorList::Message(text, left / 3600, left / 60 % 60, left % 60));
        attackMode = isFighting;
    };
    if (times.start <= now && now <= times.end) {
        countDown(times.end, texts.end, true);
    } else if (times.enter <= now && now <= times.start) {
        countDown(times.start, texts.start, false);
    } else if (now < times.enter) {
        countDown(times.enter, texts.enter, false);
    } else if (before && *before <= times.end) {
        label.SetText(ErrorList::Message(texts.end, 0, 0, 0));
    }
}

}  // namespace

void GiftBoxManager::Describe(Schema<GiftBoxManager>& schema) {
    schema.FIELD(m_BoxGauge).FIELD(m_LeftBoxLabel).FIELD(m_RaidLeftBoxLabel).FIELD(m_BoxList).FIELD(m_NormalBox);
    schema.FIELD(m_PvPBox).FIELD(m_LeftBattleTimeLabel).FIELD(m_LeftPrivateBattleTimeLabel).HANDLER(ClickBoxFamily);
}

void GiftBoxManager::Init() {
    UpdateGauge();
    // The schedules are known from now on: a battle that ends before the first check still shows the end of its
    // countdown, while one that had ended before the login leaves the label as it was.
    m_LastClanCheck = m_LastPrivateCheck = Main::m_ServerTime;
}

void GiftBoxManager::UpdateGauge() {
    const UserData& user = *Main::m_UserData;
    const int allowance = user.DailyBoxAllowance();
    m_BoxGauge->SetValue(static_cast<float>(user.m_LeftBoxCnt) / static_cast<float>(allowance));
    m_LeftBoxLabel->SetText(Format("{0}/{1}", user.m_LeftBoxCnt, allowance));
    m_RaidLeftBoxLabel->SetText(Format("{0}/{1}", user.m_LeftRaidBoxCnt, allowance));
}

void GiftBoxManager::UpdateBoxList() {
    for (size_t i = 0; i < m_BoxList.size(); ++i) m_BoxList[i]->SetData(StockedBoxes[i]);
    m_NormalBox->SetText(ToText(CountHeld(std::views::iota(Item::FirstFloorBox, Item::LastFloorBox + 1))));
    m_PvPBox->SetText(ToText(CountHeld(LadderBoxes)));
}

void GiftBoxManager::ClickBoxFamily() {
    Main::m_MainMenuWindow->ClickInventoryBtn();
}

void GiftBoxManager::Update() {
    if (!Elapses(m_UpdatTime, CheckPeriod)) return;
    UpdateLeftBattleTimeLabel();
    UpdateLeftPrivateBattleTimeLabel();
}

void GiftBoxManager::UpdateLeftBattleTimeLabel() {
    const AzitMapWindow& map = *Main::m_AzitMapWindow;
    FollowSchedule({map.m_NextAzitBattleEnterTime, map.m_NextAzitBattleStartTime, map.m_NextAzitBattleEndTime},
                   {Text::AzitUntilEntry, Text::AzitUntilStart, Text::AzitUntilEnd}, *m_LeftBattleTimeLabel,
                   Main::m_UserData->m_isAzitAttackMode, m_LastClanCheck);
}

void GiftBoxManager::UpdateLeftPrivateBattleTimeLabel() {
    const PrivateAzitMapWindow& map = *Main::m_PrivateAzitMapWindow;
    FollowSchedule({map.m_NextPrivateAzitBattleEnterTime, map.m_NextPrivateAzitBattleStartTime,
                    map.m_NextPrivateAzitBattleEndTime},
                   {Text::PrivateAzitUntilEntry, Text::PrivateAzitUntilStart, Text::PrivateAzitUntilEnd},
                   *m_LeftPrivateBattleTimeLabel, Main::m_UserData->m_isPrivateAzitAttackMode, m_LastPrivateCheck);
}
