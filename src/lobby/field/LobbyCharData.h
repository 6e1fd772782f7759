#pragma once

#include <string>
#include <string_view>

#include "core/GameTypes.h"
#include "engine/base/Geometry.h"

// A character's values in the lobby's fights.
struct LobbyStatData {
    // Eight values, each followed by a comma. A text that does not hold them changes nothing.
    void LoadStatDataState(std::string_view text);

    float m_PvPATK = 0;
    float m_PvPHP = 0;
    float m_PvPAS = 0;
    float m_PvPMaxMP = 0;
    float m_PvPCool = 0;
    float m_PvPCri = 0;
    float m_PvPDamgam = 0;  // Divides the damage taken.
    int m_iLevel = 0;
};

// One character in the field, as its player reported it.
struct LobbyCharData {
    static constexpr int NoAngel = -1;

    std::string m_NickName;
    int m_ID = 0;  // The player's friend code.
    Vec3 m_Pos;
    int m_SkinIndex = 0;
    std::string m_LastChatMessage;  // Still to be shown in a bubble.
    double m_LastUpdateTime = 0;
    LobbyStatData m_LobbyStatData;
    float m_fCurHP = 0;
    int m_StageType = 0;
    int m_ClanIndex = NoClan;
    std::string m_ClanName;
    int m_AngelIndex = NoAngel;  // A position in the angel table.
    std::string m_AngelName;
};
