/*
 * Reads the game's tables, the forbidden words and the chat captions from the resource folder into
 * plain vectors, and answers lookups in them. LoadTable does the work that the tables share and
 * takes a function that reads one row. Tables::Load lets the first failure through, so a Tables
 * that it returns has at least one row in each table.
 */
#include "server/Tables.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "platform/TableText.h"

namespace server {
namespace {

namespace Column {
constexpr size_t ShopAmount = 18;
constexpr size_t ShopProduct = 19;
constexpr size_t LevelAttack = 3;
constexpr size_t LevelHealth = 4;
constexpr size_t HideoutReward = 1;
}  // namespace Column

int64_t NumberIn(const TableLine& line, size_t column) {
    // A missing cell makes at() throw and a cell that is no number makes value() throw; LoadTable
    // turns both into an error that names the line.
    return Parse<int64_t>(line.cells.at(column)).value();
}

template <class Value>
std::vector<Value> LoadTable(std::string_view name, Value (*read)(const TableLine&)) {
    const std::string path = ResourceFolder() / Format("GameTable/{0}.txt", name);
    // A missing file counts as an empty one here.
    const std::string text = ReadFile(path).value_or("");
    std::vector<Value> values;
    for (const TableLine& line : SplitTable(text)) {
        try {
            // A skipped line still adds a default value, so that later rows keep their index: with
            // the second of three lines skipped, the third stays at index 2.
            values.push_back(line.IsSkipped() ? Value{} : read(line));
        } catch (const std::exception&) {
            throw std::runtime_error(Format("{0}:{1}: a cell is missing or is not a number", path, line.number));
        }
    }
    if (values.empty()) throw std::runtime_error(Format("the table {0} is missing or empty", path));
    return values;
}

Tables::Product ReadProduct(const TableLine& line) {
    // The amount must be a number even in a row whose product cell is empty, or the whole load
    // fails.
    return {std::string(line.cells.at(Column::ShopProduct)), NumberIn(line, Column::ShopAmount)};
}

Tables::Level ReadLevel(const TableLine& line) {
    return {NumberIn(line, Column::LevelAttack), NumberIn(line, Column::LevelHealth)};
}

int64_t ReadHideoutReward(const TableLine& line) {
    return NumberIn(line, Column::HideoutReward);
}

// One word a line, the same list as the client's.
std::vector<std::string> LoadForbiddenWords() {
    const std::string path = ResourceFolder() / "forbidden-words.txt";
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error(Format("the word list {0} is missing", path));
    std::vector<std::string> words;
    for (const std::string_view line : Split(*text, '\n')) {
        // A blank line must not become a word: the empty string is found in every text, so
        // HasForbiddenWord would be true for all of them.
        if (!Trim(line).empty()) words.emplace_back(Trim(line));
    }
    return words;
}

// The world's and the clan's, in every language of the message table.
std::vector<std::string> LoadChatCaptions() {
    constexpr std::string_view WorldCaption = "255", ClanCaption = "256";
    const std::string path = ResourceFolder() / "GameTable/ErrorList.txt";
    const std::string text = ReadFile(path).value_or("");
    std::vector<std::string> captions;
    for (const TableLine& line : SplitTable(text)) {
        if (line.IsSkipped() || (line.cells[0] != WorldCaption && line.cells[0] != ClanCaption)) continue;
        // The first cell is the message's number, and each cell after it is a caption.
        captions.insert(captions.end(), line.cells.begin() + 1, line.cells.end());
    }
    if (captions.empty()) throw std::runtime_error(Format("the chat captions are missing from {0}", path));
    return captions;
}

}  // namespace

Tables Tables::Load() {
    Tables tables;
    tables.products = LoadTable("SHT", ReadProduct);
    tables.levels = LoadTable("LVT", ReadLevel);
    // Index 0 holds the rewards for the clans' hideouts and index 1 those for the players', the
    // same kinds as in the database.
    tables.hideoutRewards[0] = LoadTable("AZT", ReadHideoutReward);
    tables.hideoutRewards[1] = LoadTable("PAZT", ReadHideoutReward);
    tables.forbiddenWords = LoadForbiddenWords();
    tables.chatCaptions = LoadChatCaptions();
    return tables;
}

const Tables::Level& Tables::AtLevel(int level) const {
    // Levels count from 1 and the vector from 0. With 50 rows, level 1 reads index 0, level 60
    // reads index 49, and level 0 reads as level 1. The clamp needs a table that is not empty,
    // which LoadTable ensures.
    return levels[std::clamp<size_t>(level, 1, levels.size()) - 1];
}

bool Tables::HasForbiddenWord(std::string_view text) const {
    return std::ranges::any_of(forbiddenWords,
                               [&](const std::string& word) { return text.find(word) != std::string_view::npos; });
}

bool Tables::IsChatCaption(std::string_view text) const {
    return std::ranges::find(chatCaptions, text) != chatCaptions.end();
}

}  // namespace server
