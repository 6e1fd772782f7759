/*
 * Shows the player's clan, or the price of founding one, and sends the requests to leave, to
 * donate and to claim the daily reward. What is drawn comes from the user's stored clan data:
 * replies change that data first and UpdateWindow then draws it. The reward is tracked here by a
 * flag and the server day on which it was last found taken.
 */
#include "lobby/clan/Clan_MyClanInfo_Window.h"

#include "core/Game.h"
#include "core/net/Refusal.h"
#include "lobby/clan/ChangeClanNoticeWindow.h"
#include "lobby/clan/ClanRules.h"
#include "lobby/clan/ClanWindow.h"
#include "lobby/clan/Clan_CreateClan_Window.h"
#include "lobby/field/LobbyCharManager.h"

namespace {

constexpr int PointsPerGauge = 100000;
constexpr int JewelsToDonate = 1000;

// The same code means different things to different requests, so each meaning has its own name and
// must be compared only in its own reply.
constexpr std::string_view NoLongerMember = "4";
constexpr std::string_view RewardAlreadyTaken = "4";
constexpr double SecondsPerDay = 86400;

// The server's days begin at midnight in Korea.
int64_t ServerDayNumber() {
    // Rounds down to whole days: 172799 seconds after the starting point is still day 1, and
    // 172800 is day 2.
    return ToInt64(std::floor((Main::m_ServerTime - CommonFuctions::GetKorTime(0)) / SecondsPerDay));
}

// The first view is the one with the thing, the second the one without, so exactly one is active
// afterwards.
void ShowEither(const std::array<Node*, 2>& views, bool isFirst) {
    views[0]->SetActive(isFirst);
    views[1]->SetActive(!isFirst);
}

void AdoptClan(const ClanData& clan) {
    UserData& user = *Main::m_UserData;
    // Has to be worked out before the index is overwritten below, or it would never be true. A
    // founder already has the index from the reply to "createclan", so the notice of joining is
    // not shown to them.
    const bool wasAccepted = user.m_MyClanIndex == NoClan && clan.m_ClanIndex != NoClan;
    user.m_MyClanData = clan;
    user.m_MyClanIndex = clan.m_ClanIndex;
    user.m_MyClanName = clan.m_ClanName;
    if (!wasAccepted) return;
    ShowNotice(Text::ClanJoined, clan.m_ClanName);
    Main::m_LobbyCharManager->InitMyCharData();
}

}  // namespace

void Clan_MyClanInfo_Window::Describe(Schema<Clan_MyClanInfo_Window>& schema) {
    schema.Include<ClanTab>().FIELD(m_ClanShowHideObjs).FIELD(m_ClanCreatePriceLabel).FIELD(m_ClanNoticeLabel);
    schema.FIELD(m_ClanNameLabel).FIELD(m_ClanLevelLabel).FIELD(m_ClanMasterNickNameLabel).FIELD(m_ClanRankLabel);
    schema.FIELD(m_ClanMemberLabel).FIELD(m_ClanPointGauge).FIELD(m_ClanPointValueLabel).FIELD(m_ExistDayClanRewardObj);
    schema.FIELD(m_AzitShowHideObjs).FIELD(m_ClanHaveAzitNameLabel).FIELD(m_AzitNameLabel).FIELD(m_AzitSprite);
    schema.HANDLER(ClickEditClanNotice).HANDLER(ClickGetClanGibuBtn).HANDLER(ClickGetClanRewardBtn);
    schema.HANDLER(ClickLeaveClanBtn).HANDLER(ClickCreateClanBtn);
}

void Clan_MyClanInfo_Window::Fetch() {
    StartRoutine(REQ_myclaninfo());
    // Draws what is already known, so the tab has content while the reply is on its way.
    UpdateWindow();
}

void Clan_MyClanInfo_Window::UpdateWindow() {
    const ClanData& clan = Main::m_UserData->m_MyClanData;
    ShowEither(m_ClanShowHideObjs, clan.m_ClanIndex != NoClan);
    if (clan.m_ClanIndex == NoClan) {
        m_ClanCreatePriceLabel->SetText(Format("{0:N0}", ClanCreatePrice));
    } else {
        ShowClan(clan);
    }
    ShowAzit(clan);
}

void Clan_MyClanInfo_Window::ShowClan(const ClanData& clan) {
    // The gauge starts again at each full 100000: a clan with 250000 points shows 50000/100000 and
    // a half-filled bar.
    const int points = clan.m_ClanPoint % PointsPerGauge;
    m_ClanNameLabel->SetText(clan.m_ClanName);
    m_ClanLevelLabel->SetText(Format("Lv.{0}", clan.m_ClanLevel));
    m_ClanMasterNickNameLabel->SetText(clan.m_MasterUserNickName);
    // The cast comes before the division, which in whole numbers would always give 0.
    m_ClanPointGauge->SetValue(static_cast<float>(points) / PointsPerGauge);
    m_ClanPointValueLabel->SetText(Format("{0}/{1}", points, PointsPerGauge));
    m_ClanRankLabel->SetText(Format("{0}위", clan.m_ClanRanking));
    // A rank of 0 or less is not a place, so the label is hidden.
    m_ClanRankLabel->SetActive(clan.m_ClanRanking > 0);
    m_ClanMemberLabel->SetText(Format("{0} / {1}", clan.m_MemberCnt, ClanCapacity(clan)));
    m_ClanNoticeLabel->SetText(clan.m_ClanNotice);
    // A new server day makes the reward available again. On the day it was taken the numbers
    // match, and the flag stays as the reply left it.
    if (ServerDayNumber() != m_ClanRewardTakenDay) m_isExistClanReward = true;
    m_ExistDayClanRewardObj->SetActive(m_isExistClanReward);
}

void Clan_MyClanInfo_Window::ShowAzit(const ClanData& clan) {
    const AzitTable* azit = Main::m_GameTableManager->Find_AZT_Table(clan.m_HaveAzitIndex);
    // Without an azit the second view shows and the labels get placeholders. The sprite is left as
    // it was, since there is no file name to give it.
    ShowEither(m_AzitShowHideObjs, azit != nullptr);
    m_ClanHaveAzitNameLabel->SetText(azit ? azit->m_Name.Get() : "없음");
    m_AzitNameLabel->SetText(azit ? azit->m_Name.Get() : "-");
    if (azit) m_AzitSprite->SetSprite(azit->m_SpriteFileName);
}

void Clan_MyClanInfo_Window::ClickEditClanNotice() {
    if (!IsClanMaster()) return ShowNotice(Text::ClanMasterOnly);
    Main::m_ChangeClanNoticeWindow->OpenWindow();
}

void Clan_MyClanInfo_Window::ClickGetClanGibuBtn() {
    // The jewels only have to be there: nothing is deducted.
    if (Main::m_UserData->m_HaveJewel < JewelsToDonate) return ShowNotice("루비가 부족합니다.");
    StartRoutine(REQ_clangibu());
}

void Clan_MyClanInfo_Window::ClickGetClanRewardBtn() {
    if (!m_isClaimingReward) StartRoutine(Awaiting(&m_isClaimingReward, REQ_getclanreward()));
}

// Not asked again while the answer to the last question is on its way.
void Clan_MyClanInfo_Window::ClickLeaveClanBtn() {
    if (m_isLeaving) return;
    // Only asks. The request is REQ_leaveclan, which raises m_isLeaving itself and so blocks this
    // button until the reply.
    Ask(GameMessageType::LeaveClan, Text::AskLeaveClan);
}

void Clan_MyClanInfo_Window::ClickCreateClanBtn() {
    Main::m_Clan_CreateClan_Window->OpenWindow();
}

Routine Clan_MyClanInfo_Window::REQ_myclaninfo() {
    return Request("myclaninfo", [] { return MemberFields(); });
}

Routine Clan_MyClanInfo_Window::REQ_leaveclan() {
    return Awaiting(&m_isLeaving, Request("leaveclan", [] { return MemberFields(); }));
}

Routine Clan_MyClanInfo_Window::REQ_getclanreward() {
    return Request("getclanreward", [] { return MemberFields(); });
}

Routine Clan_MyClanInfo_Window::REQ_clangibu() {
    return Request("clangibu", [] { return MemberFields(); });
}

void Clan_MyClanInfo_Window::RES_myclaninfo(std::string_view result, std::string_view payload) {
    // Handled ahead of Succeeded, because the return below would skip it: the stored clan is
    // cleared and the tab falls back to the view without a clan. The notice about the lost
    // membership still follows.
    if (result == NoLongerMember) {
        Main::m_UserData->ResetClanInfo();
        UpdateWindow();
    }
    if (!Succeeded(result, {{NoLongerMember, Text::ClanMembershipLost}, {"-2", Text::ClanJoinPending}})) return;

    for (const Record& record : ReadRecords(payload)) {
        // Read into a local first, so a record that breaks off halfway can't leave the user's clan
        // data half changed.
        ClanData clan;
        if (record.Read(clan.m_ClanIndex, clan.m_ClanName, clan.m_ClanSecurityCode, clan.m_ClanCreateDay,
                        clan.m_ClanLevel, clan.m_ClanPoint, clan.m_MemberCnt, clan.m_MasterUserID,
                        clan.m_MasterUserNickName, clan.m_CurRegAzitBattleUniqueIndex, clan.m_CurRegAttackAzitIndex,
                        clan.m_HaveAzitIndex, clan.m_ClanNotice)) {
            AdoptClan(clan);
        }
    }
    UpdateWindow();
}

void Clan_MyClanInfo_Window::RES_leaveclan(std::string_view result, std::string_view) {
    if (!Succeeded(result, {{"4", Text::CannotLeaveClan}})) return;
    // Cleared only after the server has agreed; a refusal keeps the clan and leaves the window
    // open.
    Main::m_UserData->ResetClanInfo();
    ShowNotice(Text::ClanLeft);
    Main::m_ClanWindow->CloseWindow();
}

// A refusal because the reward was already taken hides it just as a success does. Succeeded is
// called first, so that this refusal still goes through it with its own text. Other failures leave
// the reward on show, to be claimed again.
void Clan_MyClanInfo_Window::RES_getclanreward(std::string_view result, std::string_view) {
    // The reward itself comes by mail.
    if (Succeeded(result, {{RewardAlreadyTaken, Text::ClanRewardAlreadyTaken}}) || result == RewardAlreadyTaken) {
        m_isExistClanReward = false;
        // Must be set before UpdateWindow, where ShowClan would see a different day and raise the
        // flag again.
        m_ClanRewardTakenDay = ServerDayNumber();
        UpdateWindow();
    }
}

void Clan_MyClanInfo_Window::RES_clangibu(std::string_view result, std::string_view payload) {
    if (!Succeeded(result, {{"5", Text::ClanAlreadyDonated}})) return;
    ClanData& clan = Main::m_UserData->m_MyClanData;
    for (const Record& record : ReadRecords(payload)) {
        if (!record.Read(Record::Skip, Record::Skip, clan.m_ClanPoint, clan.m_ClanLevel)) break;
    }
    UpdateWindow();
}
