#pragma once

#include <cstdint>
#include <string>

#include "core/GameTypes.h"
#include "core/record/PvPData.h"

// What the server tells of clans, other players, mail, chat and rankings. Times are seconds on the server's clock.

struct ClanData {
    static constexpr int NoAzit = -1;

    // Back to no clan. The notice and the last connection keep their values.
    void ResetClanInfo() { *this = ClanData{.m_iLastConnectTime = m_iLastConnectTime, .m_ClanNotice = m_ClanNotice}; }

    int m_ClanIndex = NoClan;
    std::string m_ClanName;
    int m_ClanRanking = 0;
    int m_ClanSecurityCode = 0;  // The token that the operations which change the clan send back.
    std::string m_ClanCreateDay;
    int m_ClanLevel = 0;
    int m_ClanPoint = 0;
    int m_MemberCnt = 0;
    std::string m_MasterUserID;
    int m_iLastConnectTime = 0;
    std::string m_MasterUserNickName;
    int m_CurRegAzitBattleUniqueIndex = 0;
    int m_CurRegAttackAzitIndex = 0;
    int m_CurRegAzitAttackMemberCnt = 0;
    int m_HaveAzitIndex = NoAzit;
    std::string m_ClanNotice;
};

// Another player, as a clan's member or applicant, or as a contender for a private hideout.
struct FriendData {
    int m_ID = 0;
    std::string m_UserName;
    std::string m_UserID;
    int m_ClanLevel = 0;
    std::string m_ClanName;
    std::string m_ClanJoinDay;
    std::string m_FriendMessage;
    int64_t m_AzitBattleAttackPoint = 0;
    int m_LastEnterAzitBattleUniqueIndex = 0;
    int m_AzitBattleEnterCnt = 0;
    int m_iLastConnectTime = 0;
    int m_MaxATK = 0;
};

struct MailBoxData {
    std::string m_From;
    std::string m_To;
    std::string m_SendTime;
    std::string m_MailType;
    int m_TempValue = 0;  // Shown inside the mail's text: the rank of a ranking reward.
    int m_Value = 0;      // The reward, in jewels or items.
    int m_UniqueIndex = 0;
    std::string m_Message;
};

struct ChatData {
    std::string m_UserID;
    int m_ClanIndex = 0;
    int64_t m_CreateTime = 0;
    std::string m_Message;  // As shown, with the sender's nickname in it.
};

// A row of the time attack's ranking, or of the stage ranking.
struct SimpleRankingData {
    int m_Ranking = 0;
    std::string m_UserID;
    std::string m_UserNickName;
    float m_fClearTime = 0;
    int m_MaxClearStageIndex = 0;
};

// A row of the endless boss run's ranking.
struct SimpleRankingData2 {
    int m_Ranking = 0;
    std::string m_UserID;
    std::string m_UserNickName;
    int64_t m_Point = 0;
};

// An opponent on a ladder.
struct SimpleRankingData3 {
    std::string m_UserID;
    std::string m_UserNickName;
    int m_SlotIndex = 0;
    PvPData m_PvPData;
};

// How much auto play would like to switch to a character.
struct CharPointSort {
    int m_CharIndex = 0;
    float m_CharPoint = 0;
};
