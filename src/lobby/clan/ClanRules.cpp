/*
 * Answers questions about the player's clan from the user data, and builds the keys that clan
 * requests share.
 */
#include "lobby/clan/ClanRules.h"

#include "core/Game.h"

bool IsClanMaster() {
    return Main::m_UserData->m_MyClanData.m_MasterUserID == Main::m_UserData->m_ID;
}

int64_t ClanCapacity(const ClanData& clan) {
    constexpr int64_t placesBeyondLevel = 5;
    // A clan of level 3 has room for 8.
    return clan.m_ClanLevel + placesBeyondLevel;
}

Fields MemberFields(std::initializer_list<Field> more) {
    Fields fields{{"UserID", Main::m_UserData->m_ID}, {"ClanIndex", Main::m_UserData->m_MyClanIndex}};
    fields.insert(fields.end(), more);
    return fields;
}

Fields MasterFields(std::initializer_list<Field> more) {
    // The order is user, clan, token, and then the caller's own fields.
    Fields fields = MemberFields({{"ClanSecurityCode", Main::m_UserData->m_MyClanData.m_ClanSecurityCode}});
    fields.insert(fields.end(), more);
    return fields;
}
