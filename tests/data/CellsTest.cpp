/*
 * Checks the shipped tables cell by cell against a description of their columns, without starting
 * the game. CheckRow walks a row and its description side by side, hands groups of six languages
 * to CheckTranslations and single cells to Fits, which follows references into other tables,
 * models and art. The remaining tests look across rows: for repeated keys, for captions that
 * disagree with each other and for forbidden words that would hit ordinary text. A table that
 * gains, loses or moves a column needs its line in Columns changed with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "data/ShippedTables.h"
#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"

namespace {

// A word for each column:
//   #  the row's own position   int, real, text   sprite, model, effect  the name of such a resource
//   place  the key of a place's pictures          sound  a name in SDT         picture  a sprite or a model
//   1..5   a number in that range                 ITM  a row of that table     RNT,  a list of such rows
// "*" after a word makes six columns, one for each language, and "*?" lets all six be empty.
const std::map<std::string, std::string> Columns = {
    {"ACV", "# int int 0..1 text* sprite"},
    {"ANG", "# 1..5 0..7 real real LVT text* sprite model"},
    {"AZT", "# int text* sprite"},
    {"BMK", "# ITM int int"},
    {"BST", "# 0..1 PET LVT ITM 1..5 int 0..5 place text*"},
    {"CTT", "# text*"},
    {"EQP", "# 1..5 0..7 0..7 real real LVT 0..9 text* sprite"},
    {"ErrorList", "int text*"},
    {"GCA", "# ITM int int int int 1..5 sprite text* text*?"},
    {"ITM", "# int 1..5 text* sprite text*"},
    {"LNP", "# 0..3 model model sprite int text* text*"},
    {"LVT", "int int real int int int real real int int"},
    {"PAZT", "# int text* sprite"},
    {"PET", "# 0..3 1..5 PSV PSV PSV PSV PSV 0..1 text* sprite effect model"},
    {"PSV", "# # text real real real real real sprite"},
    {"QIT", "# text* sprite"},
    {"QST", "# int int 1..999 int int int int 0..9999 LNP SST text* text* text* text*"},
    {"RNT", "# LVT text* text* sprite"},
    {"SDT", "# text 0..1 real"},
    {"SET", "# 0..9 0..3 1..10 int text* text*"},
    {"SHT", "# 0..1 0..3 text* text* int int int int text 0..1 sprite* int text*"},
    {"SKN", "# 0..3 0..3 int 0..1 text* text*"},
    {"SKT", "# 0..3 1..120 1..100 real RNT, real text effect sound effect sound int int int text* text* sprite real"},
    {"SST", "# int LVT 1..99 1..99 PET PET 1..100 place text* text*?"},
    {"STT", "# text text text*"},
    {"TKT", "int 0..1 0..1 1..120 picture text* sprite"},
    {"WPT", "# 1..5 0..7 real 1..1 real 1..200 real 1..200 real 1..200 text* sprite"},
};

bool IsSprite(const std::string& name) {
    // The folder is walked on the first call alone and the names are kept, since this is asked for
    // a great many cells.
    static const std::set<std::string> sprites = [] {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::recursive_directory_iterator(ResourceFolder() / "art")) {
            // Drawings below art/parts are pieces of models and cannot be shown as sprites, so a
            // cell that names one must fail. For the others just the file's name counts, whatever
            // folder it is in.
            const bool isModelPiece = file.path().generic_string().find("/art/parts/") != std::string::npos;
            if (file.path().extension() == ".svg" && !isModelPiece) names.insert(file.path().stem().string());
        }
        return names;
    }();
    return sprites.contains(name);
}

bool IsModel(const std::string& name) {
    // The name may contain a folder, which is how Fits looks for an effect.
    return std::filesystem::exists(ResourceFolder() / "models" / (name + ".xml"));
}

bool IsBetween(std::string_view cell, int lowest, int highest) {
    // A cell that is no whole number yields nothing and so lies in no range.
    const auto number = Parse<int>(cell);
    return number && *number >= lowest && *number <= highest;
}

bool IsRowOf(std::string_view table, std::string_view cell) {
    // Rows are counted from 0, except for levels, which start at 1. With three rows, LVT accepts 1
    // to 3 and another table 0 to 2.
    const int first = table == "LVT" ? 1 : 0;
    return IsBetween(cell, first, first + std::ssize(Rows(std::string(table))) - 1);
}

// The order matters: fixed words come first, then ranges, then lists, and whatever is left is
// taken for the name of a table. A new kind must be handled before that last line, or it would be
// looked up as a table.
bool Fits(const std::string& cell, std::string_view kind, int position) {
    if (kind == "#") return IsBetween(cell, position, position);
    if (kind == "int") return Parse<int>(cell).has_value();
    if (kind == "real") return Parse<double>(cell).has_value();
    if (kind == "text") return true;
    if (kind == "sprite") return IsSprite(cell);
    if (kind == "model") return IsModel(cell);
    if (kind == "picture") return IsSprite(cell) || IsModel(cell);
    if (kind == "effect") return IsModel("effect/" + cell);
    if (kind == "place") {
        // One key stands for four pictures, all of which must exist: 3 needs bg3, stage3,
        // stage3_off and bossstage3.
        return std::ranges::all_of(std::array{"bg{0}", "stage{0}", "stage{0}_off", "bossstage{0}"},
                                   [&](const char* pattern) { return IsSprite(Format(pattern, cell)); });
    }
    if (kind == "sound") {
        return std::ranges::any_of(Rows("SDT"), [&](const ShippedRow& row) { return row.Text("Name") == cell; });
    }
    // Splitting 1..5 at the dots gives "1", an empty piece and "5", so three pieces mark a range,
    // and the first and last are its bounds.
    if (const auto range = Split(kind, '.'); range.size() == 3) {
        return IsBetween(cell, *Parse<int>(range[0]), *Parse<int>(range[2]));
    }
    if (kind.ends_with(',')) {
        kind.remove_suffix(1);
        // A single bad number spoils the whole list. The comma has been cut from the kind by now,
        // which leaves the table's bare name.
        return std::ranges::all_of(Split(cell, ','), [&](std::string_view piece) { return IsRowOf(kind, piece); });
    }
    return IsRowOf(kind, cell);
}

// A multiset ignores order but counts repeats: "{0} of {1}" agrees with "{1}: {0}", since
// languages order words differently, while "{0} {0}" does not agree with "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    // The closing brace is optional, so that a placeholder which lost it is still picked up and
    // shows as a difference from the Korean text.
    static const std::regex placeholder(R"(\{[^}]*\}?)");
    if (text.find('{') == std::string::npos) return {};
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

void CheckTranslations(const ShippedRow& row, size_t first, bool mayBeEmpty) {
    // Korean is the first of the six columns, and the others are measured against it.
    const std::string& korean = row.cells[first];
    for (size_t at = first; at < first + Languages.size(); ++at) {
        const std::string where = row.Where(row.columns[at]);
        // The two sides must be equal, so where empty texts are allowed it is all or none: if the
        // Korean is there, each translation has to be, and if it is empty, each must be empty too.
        EXPECT_EQ(Trim(row.cells[at]).empty(), mayBeEmpty && korean.empty()) << where << "a translation is missing";
        EXPECT_EQ(Placeholders(row.cells[at]), Placeholders(korean)) << where << "the placeholders differ";
    }
}

void CheckRow(const ShippedRow& row, std::string_view columns) {
    // A row with the wrong number of cells is given up here, as its columns could not be matched
    // to their names below. The return ends this row only, and the caller goes on to the next.
    ASSERT_EQ(row.cells.size(), row.columns.size()) << row.Where(row.columns.back()) << "wrong number of cells";
    size_t at = 0;
    for (const std::string_view word : SplitWords(columns)) {
        // Without a star, find gives npos and substr keeps the whole word, so kind equals word and
        // one column is meant. From "text*?" the kind is "text", and the word covers six columns.
        const std::string_view kind = word.substr(0, word.find('*'));
        const size_t end = at + (kind == word ? 1 : Languages.size());
        // This has to be checked before the cells are touched, because a description that is
        // longer than the row would read past its end.
        ASSERT_LE(end, row.cells.size()) << row.Where(row.columns.back()) << "too few columns";
        if (kind != word) CheckTranslations(row, at, word.ends_with('?'));
        for (; at < end; ++at) {
            const std::string& cell = row.cells[at];
            EXPECT_TRUE(Fits(cell, kind, row.position)) << row.Where(row.columns[at]) << cell << " is no " << kind;
            EXPECT_EQ(cell.find(';'), std::string::npos) << row.Where(row.columns[at]) << "a semicolon ends the line";
        }
    }
    // The description has been used up, so cells that remain are columns that nobody described.
    EXPECT_EQ(at, row.cells.size()) << row.Where(row.columns.back()) << "too many columns";
}

TEST(ShippedCells, EveryCellIsOfItsKindAndEveryReferenceLeadsSomewhere) {
    for (const auto& [table, columns] : Columns) {
        // A table that could not be found or has no rows would otherwise pass without a single
        // check.
        EXPECT_FALSE(Rows(table).empty()) << table;
        for (const ShippedRow& row : Rows(table)) CheckRow(row, columns);
    }
}

TEST(ShippedCells, KeysAreUnique) {
    for (const auto& [table, column] :
         {std::pair{"ErrorList", "Number"}, {"TKT", "Key"}, {"SDT", "Name"}, {"SHT", "Product"}}) {
        std::set<std::string> seen;
        for (const ShippedRow& row : Rows(table)) {
            // Insert reports whether the value was new, so the message points at the second row of
            // a pair and not at the first.
            EXPECT_TRUE(seen.insert(row.Text(column)).second) << row.Where(column) << row.Text(column) << " again";
        }
    }
}

std::string Caption(int number, std::string_view language) {
    const std::vector<ShippedRow> rows = RowsWith("ErrorList", "Number", number);
    EXPECT_EQ(rows.size(), 1u) << "ErrorList " << number;
    // A missing number has already been reported above. The empty text lets the test carry on with
    // the other captions.
    return rows.empty() ? "" : rows.front().Text("Text." + std::string(language));
}

// A player looks for the word that a text names, so a button reads as the window that it opens, and a thing that
// has a caption is called by it and not by another word of the same language.
TEST(ShippedWords, EachLanguageKeepsOneNameForAThing) {
    const std::pair<int, int> buttonsAndWindows[] = {{20220, 20410}, {20221, 20300}, {20222, 20301}, {20223, 20302},
                                                     {20224, 20390}, {20225, 20380}, {20226, 20460}, {20227, 20610},
                                                     {20231, 20530}, {20246, 20600}};
    // Each pair holds the caption of a button and that of the window behind it, and they must
    // agree in each language on its own.
    for (const auto& [button, window] : buttonsAndWindows) {
        for (const std::string_view language : Languages) {
            EXPECT_EQ(Caption(button, language), Caption(window, language)) << button << " opens " << window;
        }
    }

    struct OtherName {
        std::string_view language;
        int caption;
        std::string_view word;
    };
    const OtherName otherNames[] = {
        {"en", 20303, "inventory"},   {"es", 20303, "inventario"},     {"ja", 20380, "かばん"},
        {"ja", 20301, "装備"},        {"ja", 20056, "フレンドコード"}, {"zh-Hans", 20056, "好友码"},
        {"zh-Hant", 20056, "好友碼"},
    };
    for (const auto& [table, columns] : Columns) {
        for (const ShippedRow& row : Rows(table)) {
            // The row's length is checked in another test, which may have failed, so both bounds
            // are needed to keep from reading past a short row.
            for (size_t at = 0; at < row.columns.size() && at < row.cells.size(); ++at) {
                for (const auto& [language, caption, word] : otherNames) {
                    // Column names end in a dot and the language, so a word is looked for in its
                    // own language's columns alone. A word that is wrong in Japanese may be right
                    // in Chinese.
                    if (!row.columns[at].ends_with("." + std::string(language))) continue;
                    EXPECT_FALSE(row.cells[at].find(word) != std::string::npos)
                        << row.Where(row.columns[at]) << "says " << word << " for " << Caption(caption, language);
                }
            }
        }
    }
}

// The filter looks for plain substrings, so a careless entry would silence everyday words.
TEST(ForbiddenWords, SpareInnocentSentences) {
    const std::string list = ReadFile(ResourceFolder() / "forbidden-words.txt").value_or("");
    // Everyday words in which a shorter entry could hide. The shipped texts are added to them
    // below, since players are bound to repeat those.
    std::string innocent = "시발점 보지 마 자지 않아 새끼손가락 2018년 class assassin grape cocktail computadora";
    for (const char* table : {"ErrorList", "QST", "SST"}) {
        for (const ShippedRow& row : Rows(table)) {
            // The line end after each cell keeps a word from being found across the border of two
            // cells.
            for (const std::string& cell : row.cells) innocent += cell + '\n';
        }
    }
    // An unreadable list fails here too, as it becomes an empty text. The final line end is then
    // cut off before the split; with it, the last piece would be an empty word, which is found in
    // any text.
    ASSERT_TRUE(list.ends_with('\n'));
    for (const std::string_view word : Split(std::string_view(list).substr(0, list.size() - 1), '\n')) {
        EXPECT_EQ(innocent.find(word), std::string::npos) << '"' << word << '"';
    }
}

}  // namespace
