#pragma once

#include "core/Game.h"

inline int Achieved(int achievement) {
    return Main::m_GameTableManager->Find_ACV_Table(achievement)->m_CurACVValue;
}

// Makes the first quest a taken one of that type, and gives its counter.
inline const int& TakeQuest(int type, QuestTable_NeedItem needs = {.m_Cnt = 1000}) {
    QuestTable& quest = *Main::m_GameTableManager->Find_QST_Table(0);
    quest.QuestType = type;
    quest.m_QuestState = QuestState::Taken;
    quest.m_NeedItems = needs;
    quest.m_CurQuestValue = 0;
    return quest.m_CurQuestValue;
}
