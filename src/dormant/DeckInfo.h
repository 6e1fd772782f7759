#pragma once

#include <string>
#include <vector>

// One costume: the one being dressed, a saved one, a contest entry or a row of the contest's ranking.
struct DeckInfo {
    static constexpr int CategoryCount = 20;
    static constexpr int NothingChosen = -1;

    int m_id = 0;
    int m_iRanking = 0;
    int m_iLikeCnt = 0;
    std::string m_UserName;
    // A position in the item table for each category. One that comes from the server may have any length.
    std::vector<int> m_CostumeIndex = std::vector<int>(CategoryCount, NothingChosen);
};
