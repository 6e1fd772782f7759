/*
 * Tests the shipped tables for what the game's code and economy depend on: row counts, references
 * between tables, box odds, trades, quests, equipment sets and story scripts. Rows and RowsWith
 * supply the cells, and Where names the faulty one in a failure's message. Chances turns a box
 * into odds per prize; the box test, the trade test and ExpectedJewels build on it, so a change
 * there moves their results together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "data/ShippedTables.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace {

constexpr int BoxCategory = 2;
constexpr int PetBox = 110;
constexpr int JewelPrize = 1, PetPrize = 3, ItemPrize = 6;

// The chance of each of a box's prizes, as opening it walks them: rarest first, until one wins.
std::vector<std::pair<ShippedRow, double>> Chances(int64_t box) {
    std::vector<ShippedRow> prizes = RowsWith("GCA", "Box", box);
    // Equal odds keep their table order, which matters because an earlier prize takes its share
    // first.
    std::ranges::stable_sort(prizes, std::greater(), [](const ShippedRow& row) { return row.Int("OneIn"); });
    const float ease = Rows("ITM").at(box).Int("Grade") * 0.1f + 1;
    std::vector<std::pair<ShippedRow, double>> chances;
    double left = 1;
    for (const ShippedRow& prize : prizes) {
        // Each prize gets its share of what the earlier ones left: with an ease of 1, OneIn values
        // of 4, 2 and 1 give 1/4, 3/8 and 3/8. Grade 5 makes the ease 1.5, so a OneIn of 100 is
        // cut to 66. The lower limit of 1 prevents a division by zero.
        chances.emplace_back(prize, left / std::max(1, static_cast<int>(prize.Int("OneIn") / ease)));
        left -= chances.back().second;
    }
    return chances;
}

TEST(ShippedRules, RowsThatTheCodeAsksForAreThere) {
    const std::map<std::string, size_t> leastRows = {{"ITM", 145}, {"SST", 45}, {"PET", 52}, {"LVT", 500}, {"SKT", 16},
                                                     {"SET", 13},  {"ACV", 46}, {"LNP", 7},  {"PSV", 4},   {"SHT", 23}};
    for (const auto& [table, count] : leastRows) EXPECT_GE(Rows(table).size(), count) << table;
    for (const char* table : {"AZT", "PAZT"}) EXPECT_EQ(Rows(table).size(), 4u) << table;
    // A new player's town shows this portrait on this background.
    for (const auto& [key, isBackground] : {std::pair{5, 0}, {82, 1}}) {
        const std::vector<ShippedRow> rows = RowsWith("TKT", "Key", key);
        EXPECT_EQ(rows.size(), 1u) << "TKT key " << key;
        for (const ShippedRow& row : rows) EXPECT_EQ(row.Int("IsBackground"), isBackground) << row.Where("Key");
    }
    for (int grade = 1; grade <= 4; ++grade) EXPECT_FALSE(RowsWith("PET", "Grade", grade).empty()) << grade;
    for (const ShippedRow& row : Rows("SKN")) {
        // Skins lie four to a slot, so slot 2 with skin 1 has to be row 9.
        EXPECT_EQ(row.Int("Slot") * 4 + row.Int("Skin"), row.position) << row.Where("Skin");
    }
    // The fight's skill buttons take a character's four skills by position, and the skill takes its caster by slot.
    for (const ShippedRow& row : Rows("SKT") | std::views::take(16)) {
        EXPECT_EQ(row.Int("Slot"), row.position / 4) << row.Where("Slot");
    }
    for (const ShippedRow& row : Rows("SST")) {
        // FirstMonster begins a run of five PET rows, and the last must exist too: with 52 rows it
        // may be 47 at most.
        EXPECT_LT(row.Int("FirstMonster") + 4, std::ssize(Rows("PET"))) << row.Where("FirstMonster");
    }
    for (const auto& [category, table] : {std::pair{1, "ITM"}, {3, "SKN"}}) {
        for (const ShippedRow& row : RowsWith("SHT", "Category", category)) {
            EXPECT_LT(row.Int("Grant"), std::ssize(Rows(table))) << row.Where("Grant");
        }
    }
}

TEST(ShippedRules, LevelsFollowOneAnotherAndCanBeBought) {
    int64_t exp = 0;
    for (const ShippedRow& row : Rows("LVT")) {
        EXPECT_EQ(row.Int("Level"), row.position + 1) << row.Where("Level");
        // MinExp is the sum of the spans before it: spans of 5 and 7 put the first three levels at
        // 0, 5 and 12.
        EXPECT_EQ(row.Int("MinExp"), exp) << row.Where("MinExp");
        EXPECT_GE(row.Int("Span"), 5) << row.Where("Span") << "a fifth of it must be something";
        exp += row.Int("Span");
    }
    EXPECT_LT(Rows("LVT").at(199).Int("MinExp"), 1'000'000'000);
}

TEST(ShippedRules, NoBoxIsEverEmptyAndEverythingCanBeWon) {
    // For these kinds Prize is a row position in the named table. Other kinds, such as jewels, add
    // to the total only.
    const std::map<int64_t, std::string> tableOfKind = {{2, "WPT"}, {3, "PET"}, {4, "EQP"}, {6, "ITM"}, {10, "ANG"}};
    std::map<std::string, std::set<int64_t>> won;
    for (const ShippedRow& box : RowsWith("ITM", "Category", BoxCategory)) {
        double total = 0;
        for (const auto& [prize, chance] : Chances(box.position)) {
            total += chance;
            EXPECT_GT(chance, 0) << prize.Where("OneIn") << "an earlier prize always wins";
            const auto table = tableOfKind.find(prize.Int("Kind"));
            if (table == tableOfKind.end()) continue;
            ASSERT_LT(prize.Int("Prize"), std::ssize(Rows(table->second))) << prize.Where("Prize");
            EXPECT_EQ(prize.Text("Name.en"), Rows(table->second).at(prize.Int("Prize")).Text("Name.en"))
                << prize.Where("Name.en") << "run tools/tabulate.py";
            won[table->second].insert(prize.Int("Prize"));
        }
        // The total is 1 only if some prize takes everything left; were the last divisor 2, half
        // of the remainder would win nothing. The tolerance is for rounding in the sum.
        EXPECT_NEAR(total, 1, 1e-9) << box.Where("Category") << "the box can be empty";
    }
    // Each set holds distinct positions already checked against the table's size, so equal sizes
    // mean that every row can be won.
    for (const char* table : {"WPT", "PET", "EQP", "ANG"}) EXPECT_EQ(won[table].size(), Rows(table).size()) << table;
    for (const int item : {1, 2, 7, 143, 144}) EXPECT_TRUE(won["ITM"].contains(item)) << "no box gives item " << item;
}

// Averages the jewels that one opening yields, going into boxes won from boxes. An item without
// GCA rows adds 0, which ends the recursion, so boxes must not lead back to themselves. A 1/4
// chance of 20 jewels and a 3/4 chance of a box worth 4 give 5 + 3 = 8.
double ExpectedJewels(int64_t box) {
    double jewels = 0;
    for (const auto& [prize, chance] : Chances(box)) {
        if (prize.Int("Kind") == JewelPrize) jewels += chance * prize.Int("Amount");
        if (prize.Int("Kind") == ItemPrize) jewels += chance * ExpectedJewels(prize.Int("Prize"));
    }
    return jewels;
}

TEST(ShippedRules, NoTradePaysForItself) {
    // One card is traded for 1, 2, 4, 8 or 16 pet boxes, by its grade.
    double boxesBack = 0;
    for (const auto& [prize, chance] : Chances(PetBox)) {
        if (prize.Int("Kind") == PetPrize) boxesBack += chance * (1 << (prize.Int("Grade") - 1));
    }
    // This is the number of pet boxes won back per box opened. From 1 upwards the trade could go
    // on without end. A half chance of grade 1 and a tenth of grade 3 give 0.5 + 0.4 = 0.9, which
    // already fails.
    EXPECT_LT(boxesBack, 0.8);

    for (const ShippedRow& row : Rows("BMK")) {
        EXPECT_LT(ExpectedJewels(row.Int("Item")) * row.Int("Count"), row.Int("Jewels")) << row.Where("Jewels");
    }
    EXPECT_LT(ExpectedJewels(8), 10) << "the town's box costs 10 jewels to open";
}

TEST(ShippedRules, EveryQuestCanBeFinished) {
    // The rebirth is counted too, but wipes the quests before they can be handed in.
    const std::set<int64_t> counted = {1,  2,  3,  7,  8,  11, 12, 13, 14, 15, 16,
                                       17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28};
    // Kinds not listed must have a Target of 0. Kind 1 may equal SST's row count, while kinds 3
    // and 8 stop at the last row position.
    const std::map<int64_t, int64_t> highestTarget = {
        {1, std::ssize(Rows("SST"))}, {2, 120}, {3, std::ssize(Rows("QIT")) - 1}, {8, std::ssize(Rows("BST")) - 1}};
    std::set<int64_t> kinds;
    for (const ShippedRow& row : Rows("QST")) {
        const int64_t kind = row.Int("Kind");
        kinds.insert(kind);
        EXPECT_LE(row.Int("Target"), highestTarget.contains(kind) ? highestTarget.at(kind) : 0) << row.Where("Target");
        EXPECT_TRUE(kind > 2 || row.Int("Count") == 1) << row.Where("Count") << "floors and levels count to 1";
        EXPECT_TRUE(kind != 3 || row.Int("DropOneIn") > 0) << row.Where("DropOneIn");
    }
    // Equality works both ways: it fails for a quest of a kind outside the list, and for a listed
    // kind that no quest uses.
    EXPECT_EQ(kinds, counted);
}

TEST(ShippedRules, EverySetStepCanBeWorn) {
    for (const ShippedRow& step : Rows("SET")) {
        std::set<int64_t> slots;
        for (const ShippedRow& piece : RowsWith("EQP", "Set", step.Int("Set"))) slots.insert(piece.Int("SlotType"));
        EXPECT_EQ(slots.size(), 8u) << step.Where("Set") << "the set cannot fill a deck";
        EXPECT_LE(RowsWith("SET", "Set", step.Int("Set")).size(), 4u) << step.Where("Set") << "four steps are active";
    }
}

void CheckScript(const ShippedRow& floor, const std::string& column) {
    const std::vector<std::string_view> lines = Split(floor.Text(column), '\n');
    EXPECT_TRUE(lines.back().starts_with("speech=")) << floor.Where(column) << "the story would never end";
    EXPECT_EQ(floor.Text(column).find('"'), std::string::npos) << floor.Where(column) << "the loader drops quotes";
    for (const std::string_view line : lines) {
        // The player finds a key anywhere in a line, so a speech must not hold one.
        int keys = 0;
        for (const char* key : {"bg", "charindex", "charstate", "charside", "loadanifile", "setaniname",
                                "mustNeedAction", "SetMask", "SetPieceType", "speech"}) {
            // A key counts once however often the line holds it; "speech=see the bg" would count 2
            // and fail.
            keys += line.find(key) != std::string_view::npos;
        }
        EXPECT_EQ(keys, 1) << floor.Where(column) << line;
        if (!line.starts_with("charindex=")) continue;
        const int speaker = Parse<int>(Split(line, '=')[1]).value_or(-1);
        const std::vector<ShippedRow> speakers = RowsWith("TKT", "Key", speaker);
        EXPECT_EQ(speakers.size(), 1u) << floor.Where(column) << line;
        for (const ShippedRow& row : speakers) {
            EXPECT_EQ(row.Int("IsBackground"), 0) << floor.Where(column) << line << " names a background, no speaker";
        }
    }
}

TEST(ShippedRules, EachPlaceHasAStoryThatPlaysToItsEnd) {
    for (const ShippedRow& floor : Rows("SST")) {
        // The first 15 rows must have a story. A later one may lack it, but once it has Korean
        // text it needs all the languages.
        if (floor.position >= 15 && floor.Text("Story.ko").empty()) continue;
        for (const std::string_view language : Languages) CheckScript(floor, Format("Story.{0}", language));
    }
}

}  // namespace
