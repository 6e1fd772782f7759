/*
 * Checks that a PvP opponent's text is read into the right fields and written back unchanged, and
 * that a text unfit for a fight is replaced as a whole by a default opponent. Load and ToStateText
 * are used as a pair, so comparing texts compares every stored value at once.
 */
#include "core/record/PvPData.h"

#include <gmock/gmock.h>

namespace {

using testing::Each;
using testing::ElementsAre;

// After the name and one more value come the party of four, seven groups of four stats, sixteen
// active set entries and four levels. The optional tail holds four skins, then the angel.
const std::string BaseValues =
    "Mira,77,2,0,-1,-1,2E+07,11,12,13.5,20,21,22,23,1.1,1.2,1.3,1.4,40,41,42,43,2.1,2.2,2.3,2.4,"
    "3.1,3.2,3.3,3.4,4.1,4.2,4.3,4.4,0,1,-1,-1,2,-1,-1,-1,-1,-1,-1,-1,9,10,11,12,50,51,52,53,";

PvPData Load(const std::string& text, int fighterCount = 2) {
    PvPData data;
    data.LoadPvPDataState(text, fighterCount);
    return data;
}

// The first match is replaced, and from must occur in BaseValues, or replace throws.
std::string Replaced(std::string_view from, std::string_view to) {
    std::string text = BaseValues;
    return text.replace(text.find(from), from.size(), to);
}

TEST(PvPData, EveryValueHasItsPlace) {
    const std::string text = BaseValues + "1,2,3,0,6,";
    const PvPData data = Load(text);
    EXPECT_EQ(data.m_UserNickName, "Mira");
    EXPECT_THAT(data.m_SpawnCharIndex, ElementsAre(2, 0, -1, -1));
    EXPECT_THAT((std::array{data.m_PvPATK[0], data.m_PvPHP[0], data.m_PvPAS[0], data.m_PvPMaxMP[0], data.m_PvPCool[0],
                            data.m_PvPCri[0], data.m_PvPDamgam[0]}),
                ElementsAre(2e7f, 20, 1.1f, 40, 2.1f, 3.1f, 4.1f));
    EXPECT_EQ(data.m_PvPActiveSetIndex[15], 12);
    EXPECT_EQ(data.m_iLevel[3], 53);
    EXPECT_EQ(data.m_AngelIndex, 6);
    EXPECT_EQ(data.ToStateText(), text);
}

TEST(PvPData, OlderSnapshotsLackTheSkinsOrTheAngel) {
    EXPECT_EQ(Load(BaseValues).ToStateText(), BaseValues + "0,0,0,0,-1,");
    // Two skins are not a whole group, so both are dropped and all four read 0.
    EXPECT_EQ(Load(BaseValues + "1,2,").ToStateText(), BaseValues + "0,0,0,0,-1,");
    EXPECT_EQ(Load(BaseValues + "1,2,3,0,").ToStateText(), BaseValues + "1,2,3,0,-1,");
}

TEST(PvPData, WhatCannotBeFoughtGivesTheDefaultOpponent) {
    const PvPData standIn = Load("");
    EXPECT_THAT(standIn.m_SpawnCharIndex, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(standIn.m_PvPHP, Each(1000));
    EXPECT_THAT(standIn.m_PvPActiveSetIndex, Each(-1));

    // One bad value rejects the entire text. That covers a cut text, a comma in the name, NaN, a
    // party index of 4 where 0 to 3 exist, a zero or negative stat, and an unreadable skin, which
    // unlike a missing one is not forgiven.
    for (const std::string& text :
         {BaseValues.substr(0, 60), Replaced("Mira", "Mi,ra"), Replaced("13.5", "NaN"), Replaced("2,0,-1", "4,0,-1"),
          Replaced("1.2", "0"), Replaced("2.2", "0"), Replaced("4.2", "-1"), BaseValues + "1,2,3,x,"}) {
        EXPECT_EQ(Load(text).ToStateText(), standIn.ToStateText()) << text;
    }
    // The party 2,0,-1,-1 has two fighters, so it cannot serve a fight of three.
    EXPECT_EQ(Load(BaseValues, 3).ToStateText(), standIn.ToStateText());
}

}  // namespace
