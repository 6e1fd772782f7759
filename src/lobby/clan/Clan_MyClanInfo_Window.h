#pragma once

#include <array>

#include "lobby/clan/ClanTab.h"

struct ClanData;

// The player's own clan, or the offer to found one.
class Clan_MyClanInfo_Window : public ClanTab {
public:
    static void Describe(Schema<Clan_MyClanInfo_Window>& schema);

    void UpdateWindow();

    void ClickEditClanNotice();
    void ClickGetClanGibuBtn();
    void ClickGetClanRewardBtn();
    void ClickLeaveClanBtn();
    void ClickCreateClanBtn();

    Routine REQ_myclaninfo();
    Routine REQ_leaveclan();
    Routine REQ_getclanreward();
    Routine REQ_clangibu();
    void RES_myclaninfo(std::string_view result, std::string_view payload);
    void RES_leaveclan(std::string_view result, std::string_view payload);
    void RES_getclanreward(std::string_view result, std::string_view payload);
    // The dispatcher has no route to this one: a donation shows with the next "myclaninfo".
    void RES_clangibu(std::string_view result, std::string_view payload);

    Label* m_ClanNoticeLabel = nullptr;

private:
    // Two views, of which one shows: with the thing, or without it.
    using EitherView = std::array<Node*, 2>;

    void Fetch() override;
    void ShowClan(const ClanData& clan);
    void ShowAzit(const ClanData& clan);

    bool m_isExistClanReward = true;  // Until the server has said otherwise, on that day.
    int64_t m_ClanRewardTakenDay = 0;
    bool m_isClaimingReward = false;  // Until the reply to the last press.
    bool m_isLeaving = false;         // From the answer to the question until the reply.

    EitherView m_ClanShowHideObjs{};
    Label* m_ClanCreatePriceLabel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Label* m_ClanLevelLabel = nullptr;
    Label* m_ClanMasterNickNameLabel = nullptr;
    Label* m_ClanRankLabel = nullptr;
    Label* m_ClanMemberLabel = nullptr;
    ProgressBar* m_ClanPointGauge = nullptr;
    Label* m_ClanPointValueLabel = nullptr;
    Node* m_ExistDayClanRewardObj = nullptr;

    EitherView m_AzitShowHideObjs{};
    Label* m_ClanHaveAzitNameLabel = nullptr;
    Label* m_AzitNameLabel = nullptr;
    Sprite* m_AzitSprite = nullptr;
};
