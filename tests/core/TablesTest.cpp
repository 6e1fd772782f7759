/*
 * Loads small handwritten tables and checks what the table code makes of them: positions, error
 * messages, derived fields, sorting and levels. The fixture fills a temporary folder with a
 * header-only copy of every shipped table, a test overwrites the ones it needs, and Load reads the
 * whole folder. An empty result from Load means success, and anything else is the error's text.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/tables/GameTableManager.h"
#include "core/tables/MessageTable.h"
#include "core/tables/TableReader.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A folder of tables that have no rows, until a test gives one some.
class Tables : public testing::Test {
protected:
    Tables() {
        std::filesystem::create_directory(folder / "GameTable");
        // The loader refuses a folder in which a table is missing, so each shipped table gets a
        // file here, even if a test cares about one of them only.
        for (const auto& file : std::filesystem::directory_iterator(ResourceFolder() / "GameTable")) {
            Write(file.path().stem(), {});
        }
    }

    void WriteText(const std::string& code, const std::string& text) {
        std::ofstream(folder / "GameTable" / (code + ".txt")) << text;
    }

    // "@" stands for the six cells of a translated text.
    void Write(const std::string& code, const std::vector<std::string>& lines) {
        std::string text = "any|header\r\n";
        for (const std::string& line : lines) text += line + "\r\n";
        // The replacement holds no @ itself, so the search can go on from the same place and comes
        // to an end. The six words double as the values that tests expect, such as "es" for
        // Spanish.
        for (size_t at = 0; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, "ko|en|ja|zh|tw|es");
        WriteText(code, text);
    }

    std::string Load() { return tables.LoadTables(folder.Path()).value_or(""); }

    TemporaryFolder folder;
    GameTableManager tables;
};

TEST_F(Tables, ARowsPositionIsItsLine) {
    // Position follows the line and not the first cell: the row that starts with 7 is at 0 and the
    // one with 9 at 4. Blank lines and rows with an empty cell among those needed keep their
    // places but hold nothing, and the last line is dropped for want of a line end. So the size is
    // 5 while iteration meets 2 rows. Spaces, a plus sign and surplus cells do no harm.
    WriteText("BMK", "header\r\n7| 1 |2|+3|extra\r\n\r\n|1|2|3\r\n8||2|3\r\n9|4|5|-6\r\n10|lost without a line end");
    ASSERT_EQ(Load(), "");
    EXPECT_EQ(tables.m_BMK.Size(), 5);
    EXPECT_EQ(tables.m_BMK.Find(0)->m_iNeedJewel, 3);
    EXPECT_EQ(tables.m_BMK.Find(4)->m_iNeedJewel, -6);
    for (const int position : {-1, 1, 2, 3, 5}) EXPECT_EQ(tables.m_BMK.Find(position), nullptr) << position;
    EXPECT_EQ(std::ranges::distance(tables.m_BMK), 2);
}

TEST_F(Tables, ABadTableIsNamedWithLineColumnAndValue) {
    const struct {
        std::string code;
        std::vector<std::string> lines;
        std::string error;
    } cases[] = {
        {"BMK",
         {"0|1|2|3", "1|1|two|3"},
         "GameTable/BMK: line 3, column 3: expected a whole number of 32 bits, found \"two\""},
        {"BMK", {"0|1|2|2147483648"}, "line 2, column 4"},
        {"BMK", {"0|1|2"}, "line 2, column 4: expected another cell"},
        {"SDT", {"0|Theme|1|0,5"}, "column 4: expected a number, found \"0,5\""},
        {"SKT", {"0|0|1|5|10|1,,2"}, "column 6: expected whole numbers separated by commas"},
        {"SKN", {"0|4|0|0|1|@|@"}, "column 2: expected a character slot"},
        {"LVT", {"1|5|0|1|1|1|1|1|1|1", "3|5|5|1|1|1|1|1|1|1"}, "GameTable/LVT: line 3: expected level 2"},
        {"ErrorList", {"100|ko|en"}, "GameTable/ErrorList: line 2, column 4"},
    };
    for (const auto& [code, lines, error] : cases) {
        Write(code, lines);
        EXPECT_THAT(Load(), HasSubstr(error));
        // The table is emptied again, because its error would otherwise hide that of the next
        // case.
        Write(code, {});
    }
    // A bare line feed does not end a line, which is what allows a cell to contain one.
    WriteText("ANG", "header\n0|1\n");
    EXPECT_THAT(Load(), HasSubstr("GameTable/ANG: line 1 does not end with CR LF"));
    std::filesystem::remove(folder / "GameTable/ANG.txt");
    EXPECT_THAT(Load(), HasSubstr("GameTable/ANG: cannot read"));
}

TEST_F(Tables, SomeFieldsAreDerivedFromTheCells) {
    // The five monsters run on from the first pet's number, 40 to 44. The quoted talk spans three
    // lines parted by bare line feeds, of which the middle one, a lone syllable, is left out.
    Write("SST", {"0|0|12|5|3|40|31|1|bg|@|\"first\n가\nthird\"|x||||"});
    Write("PET", {"0|1|2|0|1|2|3|0|0|@|face|hit|model", "1|1|6|0|1|2|3|0|0|@|face|hit|model"});
    // Values and the levels that unlock them alternate: 1.5 at level 1, 2.5 at 10, 3.5 at 20 and
    // 4.5 at 30.
    Write("WPT", {"0|1|0|1.5|1|2.5|10|3.5|20|4.5|30|@|icon"});
    Write("SKT", {"0|0|1|5|10||2|a|b|c|d|e|1|20|40|@|@|icon|1.5"});
    // The file holds a backslash and an n, which loading turns into a real line break.
    Write("CTT", {"0|one\\ntwo|||||"});
    ASSERT_EQ(Load(), "");

    const StageTable& floor = *tables.Find_SST_Table(0);
    EXPECT_EQ(floor.m_iMaxLevel, 14);
    EXPECT_THAT(floor.m_SpawnNormalMonsterList, ElementsAre(40, 41, 42, 43, 44));
    EXPECT_THAT(floor.Talk[Language::Korean], ElementsAre("first", "third"));
    EXPECT_TRUE(floor.Talk[Language::English].empty());
    EXPECT_EQ(floor.m_Name[Language::Spanish], "es");

    tables.Find_PET_Table(0)->m_CurRank = 3;
    EXPECT_EQ(tables.Find_PET_Table(0)->GetATK(), 260);
    EXPECT_EQ(tables.Find_PET_Table(1)->GetATK(), 0);
    EXPECT_THAT(tables.Find_WPT_Table(0)->m_BuffValue, ElementsAre(1.5, 2.5, 3.5, 4.5));
    EXPECT_THAT(tables.Find_WPT_Table(0)->m_UnLockLevel, ElementsAre(1, 10, 20, 30));
    EXPECT_TRUE(tables.Find_SKT_Table(0)->m_RuneIndex.empty());
    EXPECT_THAT(tables.Find_SKT_Table(0)->m_AutoSkill, testing::Each(1));
    EXPECT_EQ(tables.m_CTT.Find(0)->Talk[0], "one\ntwo");
}

TEST_F(Tables, PrizesAreTriedRarestFirst) {
    Write("GCA", {"0|-1|10|0|0|1|1|icon|@|@", "1|-1|40|0|0|1|1|icon|@|@", "2|-1|10|0|0|1|1|icon|@|@"});
    ASSERT_EQ(Load(), "");
    // The row with 40 in its third cell comes before the two with 10, and those two keep the order
    // of the table.
    EXPECT_THAT(tables.m_GotchaList, ElementsAre(tables.m_GCA.Find(1), tables.m_GCA.Find(0), tables.m_GCA.Find(2)));
}

TEST_F(Tables, ExperienceGivesALevelAndItsGauge) {
    Write("LVT", {"1|100|0|1|1|1|1|1|1|1", "2|200|100|1|1|1|1|1|1|1", "3|400|300|1|1|1|1|1|1|1"});
    ASSERT_EQ(Load(), "");
    // The third cells, 0, 100 and 300, are where the levels begin, and a bound belongs to the
    // higher level: 99 is level 1 and 100 is level 2. Less than nothing still gives the first
    // level, and more than the table covers gives the last.
    for (const auto& [exp, level] : {std::pair{-5, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}}) {
        EXPECT_EQ(tables.GetLevel(exp), level) << exp;
    }
    // 150 is level 2, which begins at 100 and is 200 long: 50 of 200 fills a quarter of the gauge.
    EXPECT_EQ(tables.GetCurLevelExpValue(150), 50);
    EXPECT_EQ(tables.GetCurLevelMaxExpValue(150), 200);
    EXPECT_EQ(tables.GetExpGauge(150), 0.25f);
    // 5,000,000,300 less the 300 at which level 3 begins does not fit into 32 bits, so experience
    // has to stay 64 bits wide throughout.
    EXPECT_EQ(tables.GetCurLevelExpValue(5'000'000'300), 5'000'000'000);
    EXPECT_EQ(tables.Find_LVT_Table(3)->m_iMinExp, 300);
    // Levels count from 1, so 0 finds no row.
    EXPECT_EQ(tables.Find_LVT_Table(0), nullptr);
}

TEST_F(Tables, TheFirstMessageOfANumberWins) {
    // Both rows carry the number 105. The later one must not replace the earlier, whose English
    // text is "en".
    Write("ErrorList", {"105|@", "105|other|other|other|other|other|other"});
    TableReader reader(folder.Path());
    MessageTable messages;
    messages.Append(reader, "GameTable/ErrorList");
    EXPECT_EQ((*messages.Find(105))[Language::English], "en");
    EXPECT_EQ(messages.Find(106), nullptr);
}

}  // namespace
