// The record's list texts. An empty text changes nothing, and a text may be shorter or longer than its table.

#include <span>

#include "core/Main.h"
#include "core/record/StateText.h"
#include "core/record/UserData.h"
#include "core/tables/GameTableManager.h"

namespace {

// Stands between the items or skills of a text, whose own values are separated by ",". StateWriter
// drops both signs from names, so neither can turn up inside a value.
constexpr char EntrySeparator = '|';

GameTableManager& Tables() {
    return *Main::m_GameTableManager;
}

bool ReadValues(std::string_view text, std::span<int> values) {
    if (text.empty()) return true;
    StateReader reader(text);
    // Each value is optional on its own, so "7,8" read into four places sets the first two and
    // leaves the others. A piece that does not parse stops the reading, with the values before it
    // already stored.
    for (int& value : values) reader.Optional(value);
    return reader.IsGood();
}

// An empty position of the table still takes its place in the text.
template <class Row>
std::string WriteColumn(const Table<Row>& table, int Row::*column) {
    StateWriter writer;
    for (int position = 0; position < table.Size(); ++position) {
        const Row* row = table.Find(position);
        // The 0 keeps the later rows at their positions: with 5 in row 0, no row 1 and 7 in row 2,
        // the text is "5,0,7".
        writer.Values(row ? row->*column : 0);
    }
    return writer.Text();
}

template <class Row>
bool ReadColumn(std::string_view text, Table<Row>& table, int Row::*column) {
    if (text.empty()) return true;
    StateReader reader(text);
    for (int position = 0; position < table.Size(); ++position) {
        Row* row = table.Find(position);
        // Takes the piece of an empty position, so that the next row still gets its own. The texts
        // carry no row ids: moving a row within its table would give it another row's value.
        int unused = 0;
        reader.Optional(row ? row->*column : unused);
    }
    return reader.IsGood();
}

// The one statement of an entry's layout, used by WriteInventory and ReadInventory alike. Values
// demands every piece, so a value added here would make the inventories saved before it
// unreadable; Optional, at the end, would not.
void Transfer(auto& text, WeaponData& weapon) {
    text.Values(weapon.m_id, weapon.m_WPTIndex, weapon.m_iCurExp, weapon.m_iCurUpGrade);
}

void Transfer(auto& text, EquipData& equip) {
    text.Values(equip.m_id, equip.m_EQPIndex, equip.m_iCurExp, equip.m_iCurUpGrade);
}

void Transfer(auto& text, AngelData& angel) {
    text.Values(angel.m_id, angel.m_ANGIndex, angel.m_iCurExp, angel.m_iCurUpGrade, angel.m_AngelName, angel.m_Percent);
}

void LowerToLevelCap(OwnedItem& item, int grade) {
    const int cap = LevelCap(item, grade);
    const LevelTable* capRow = Tables().Find_LVT_Table(cap);
    // An item above its cap falls to the least experience of the cap's level: with a cap of 30,
    // experience worth level 35 becomes the m_iMinExp of level 30. Without a row for the cap the
    // experience stays.
    if (capRow && Tables().GetLevel(item.m_iCurExp) > cap) item.m_iCurExp = capRow->m_iMinExp;
}

template <class Owned>
std::string WriteInventory(const Inventory<Owned>& inventory) {
    std::string text;
    for (const std::shared_ptr<Owned>& item : inventory) {
        // Each item needs a writer of its own, because a shared one would put a comma before the
        // next entry's first value. Two weapons give a text such as "1,4,0,0|2,7,150,1".
        StateWriter writer;
        Transfer(writer, *item);
        if (!text.empty()) text += EntrySeparator;
        text += writer.Text();
    }
    return text;
}

// The text is the whole inventory: it replaces what was held, and leaves it as it was if it cannot be read.
template <class Owned>
bool ReadInventory(std::string_view text, Inventory<Owned>& inventory) {
    Inventory<Owned> read;
    for (const std::string_view entry : Split(text, EntrySeparator)) {
        // Passes over empty entries. An empty text thus reads as an empty inventory and clears
        // what was held, unlike in ReadValues and ReadColumn, which then change nothing.
        if (entry.size() <= 1) continue;
        const auto item = std::make_shared<Owned>();
        StateReader reader(entry);
        Transfer(reader, *item);
        if (!reader.IsGood()) return false;
        // This must follow the transfer, which fills in the table position and the experience. An
        // item whose row is not found is kept, with its experience as read.
        if (const auto* row = item->Row()) LowerToLevelCap(*item, row->m_iGrade);
        read.push_back(item);
    }
    inventory = std::move(read);
    return true;
}

}  // namespace

std::string UserData::CreatePetCurRankState() const {
    return WriteColumn(Tables().m_PET, &PetTable::m_CurRank);
}

bool UserData::LoadPetCurRankState(std::string_view text) {
    return ReadColumn(text, Tables().m_PET, &PetTable::m_CurRank);
}

std::string UserData::CreatePetCurPetCardCntState() const {
    return WriteColumn(Tables().m_PET, &PetTable::m_HaveCardCnt);
}

bool UserData::LoadPetCurPetCardCntState(std::string_view text) {
    return ReadColumn(text, Tables().m_PET, &PetTable::m_HaveCardCnt);
}

std::string UserData::CreateInvenItemCntState() const {
    return WriteColumn(Tables().m_ITM, &ItemTable::m_CurCnt);
}

bool UserData::LoadInvenItemCntState(std::string_view text) {
    // The result is held back so that the loop below also runs after a failed read, which has
    // already stored the counts before the bad one.
    const bool isRead = ReadColumn(text, Tables().m_ITM, &ItemTable::m_CurCnt);
    // Nothing is held fewer than no times, whatever a damaged record says.
    for (ItemTable& item : Tables().m_ITM) item.m_CurCnt = std::max(item.m_CurCnt, 0);
    return isRead;
}

std::string UserData::CreateInvenItemGetCntState() const {
    return WriteColumn(Tables().m_ITM, &ItemTable::m_GetCnt);
}

bool UserData::LoadInvenItemGetCntState(std::string_view text) {
    return ReadColumn(text, Tables().m_ITM, &ItemTable::m_GetCnt);
}

std::string UserData::CreateInvenItemUseCntState() const {
    return WriteColumn(Tables().m_ITM, &ItemTable::m_UseCnt);
}

bool UserData::LoadInvenItemUseCntState(std::string_view text) {
    return ReadColumn(text, Tables().m_ITM, &ItemTable::m_UseCnt);
}

std::string UserData::CreateACVValueState() const {
    return WriteColumn(Tables().m_ACV, &ACVTable::m_CurACVValue);
}

bool UserData::LoadACVValueState(std::string_view text) {
    return ReadColumn(text, Tables().m_ACV, &ACVTable::m_CurACVValue);
}

std::string UserData::CreateACVGetValueState() const {
    return WriteColumn(Tables().m_ACV, &ACVTable::m_GetACVValue);
}

bool UserData::LoadACVGetValueState(std::string_view text) {
    return ReadColumn(text, Tables().m_ACV, &ACVTable::m_GetACVValue);
}

std::string UserData::CreateQuestState() const {
    return WriteColumn(Tables().m_QST, &QuestTable::m_QuestState);
}

bool UserData::LoadQuestState(std::string_view text) {
    return ReadColumn(text, Tables().m_QST, &QuestTable::m_QuestState);
}

std::string UserData::CreateQuestValue() const {
    return WriteColumn(Tables().m_QST, &QuestTable::m_CurQuestValue);
}

bool UserData::LoadQuestValue(std::string_view text) {
    return ReadColumn(text, Tables().m_QST, &QuestTable::m_CurQuestValue);
}

std::string UserData::CreateSkinBuyState() const {
    return WriteColumn(Tables().m_SKN, &SkinTable::m_isBuy);
}

bool UserData::LoadSkinBuyState(std::string_view text) {
    return ReadColumn(text, Tables().m_SKN, &SkinTable::m_isBuy);
}

std::string UserData::CreateWeaponDeckState() const {
    return StateText(m_WeaponDeckList);
}

bool UserData::LoadWeaponDeckState(std::string_view text) {
    // The ids are not compared with the inventory, so decks and inventories can be loaded in
    // either order.
    return ReadValues(text, m_WeaponDeckList);
}

std::string UserData::CreateEquipDeckState() const {
    // Unlike the weapon decks, this text ends with a comma, which the reader below takes off
    // again. Left on, it could pass for one more, empty value when the text is shorter than the
    // list.
    return StateText(m_EquipDeckList) + ',';
}

bool UserData::LoadEquipDeckState(std::string_view text) {
    return ReadValues(WithoutFinalComma(text), m_EquipDeckList);
}

std::string UserData::CreateWeaponInvenState() const {
    return WriteInventory(m_WeaponInven);
}

bool UserData::LoadWeaponInvenState(std::string_view text) {
    return ReadInventory(text, m_WeaponInven);
}

std::string UserData::CreateEquipInvenState() const {
    return WriteInventory(m_EquipInven);
}

bool UserData::LoadEquipInvenState(std::string_view text) {
    return ReadInventory(text, m_EquipInven);
}

std::string UserData::CreateAngelInvenState() const {
    return WriteInventory(m_AngelInven);
}

bool UserData::LoadAngelInvenState(std::string_view text) {
    return ReadInventory(text, m_AngelInven);
}

std::string UserData::CreateAutoSkillState() const {
    std::string text;
    for (int position = 0; position < Tables().m_SKT.Size(); ++position) {
        // The separator depends on the position and not on whether anything was written, so a
        // missing skill leaves an empty group and the later ones keep their places.
        if (position > 0) text += EntrySeparator;
        if (const SkillTable* skill = Tables().Find_SKT_Table(position)) text += StateText(skill->m_AutoSkill);
    }
    return text;
}

bool UserData::LoadAutoSkillState(std::string_view text) {
    int position = 0;
    for (const std::string_view group : Split(text, EntrySeparator)) {
        // The position advances for every group, including those that are passed over. Groups
        // beyond the table find no skill and are ignored.
        SkillTable* skill = Tables().Find_SKT_Table(position++);
        // A group of at most one character leaves its skill unchanged. A bad group ends the
        // reading, but the skills before it keep their new values.
        if (skill && group.size() > 1 && !ReadValues(group, skill->m_AutoSkill)) return false;
    }
    return true;
}

bool UserData::LoadShopItemBuyState(std::string_view text) {
    // The record has no writer for these counts. GetAddGiftBoxValue reads them, so the daily
    // allowance includes bought costumes only once they are loaded.
    return ReadColumn(text, Tables().m_SHT, &ShopTable::m_BuyCnt);
}
