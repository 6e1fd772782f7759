// The record's owned and counted items.

#include <algorithm>

#include "core/Main.h"
#include "core/record/UserData.h"
#include "core/tables/GameTableManager.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "lobby/hub/GiftBoxManager.h"

namespace {

// A linear search that gives the first match, or the end. Taking the inventory by auto& serves
// both the constant one of Find and the one that Remove erases from.
auto Locate(auto& inventory, int id) {
    return std::ranges::find(inventory, id, [](const auto& item) { return item->m_id; });
}

// Gives a share in the item, which therefore outlives its removal from the inventory for as long
// as the caller holds it.
template <class Owned>
std::shared_ptr<Owned> Find(const Inventory<Owned>& inventory, int id) {
    const auto found = Locate(inventory, id);
    return found == inventory.end() ? nullptr : *found;
}

template <class Owned>
void Remove(Inventory<Owned>& inventory, int id) {
    const auto found = Locate(inventory, id);
    if (found != inventory.end()) inventory.erase(found);
}

template <class Owned>
Owned& Create(Inventory<Owned>& inventory, int& lastId) {
    Owned& item = *inventory.emplace_back(std::make_shared<Owned>());
    // The counter is raised before it is used, so from its initial 1 the first id is 2. It is
    // saved with the record, and a removal does not lower it. If it fell back, a new item could
    // get the id of a held one, and Locate would find only the first of the two.
    item.m_id = lastId = SaturatingAdd(lastId, 1);
    return item;
}

// 70 in 100 angels are ordinary, 29 good and 1 excellent.
int DrawAngelQuality() {
    // The bounds are cumulative: 6999 is still ordinary, 7000 to 9899 are good, and 9900 is the
    // first excellent draw.
    const int draw = Random::Below(10000);
    if (draw < 7000) return Random::Between(50, 69);
    if (draw < 9900) return Random::Between(70, 89);
    return Random::Between(90, 100);
}

}  // namespace

std::shared_ptr<WeaponData> UserData::FindWeapon(int id) const {
    return Find(m_WeaponInven, id);
}

std::shared_ptr<EquipData> UserData::FindEquip(int id) const {
    return Find(m_EquipInven, id);
}

std::shared_ptr<AngelData> UserData::FindAngel(int id) const {
    return Find(m_AngelInven, id);
}

void UserData::CreateWeapon(int tablePosition) {
    Create(m_WeaponInven, m_LastMakeWeaponID).m_WPTIndex = tablePosition;
}

void UserData::CreateEquip(int tablePosition) {
    Create(m_EquipInven, m_LastMakeEquipID).m_EQPIndex = tablePosition;
}

int UserData::CreateAngel(int tablePosition) {
    AngelData& angel = Create(m_AngelInven, m_LastMakeAngelID);
    angel.m_ANGIndex = tablePosition;
    angel.m_Percent = DrawAngelQuality();
    return angel.m_Percent;
}

void UserData::RemoveWeapon(int id) {
    Remove(m_WeaponInven, id);
}

void UserData::RemoveEquip(int id) {
    Remove(m_EquipInven, id);
}

void UserData::RemoveAngel(int id) {
    Remove(m_AngelInven, id);
}

void UserData::AddItem(ItemTable& item, int count) {
    item.m_CurCnt = SaturatingAdd(item.m_CurCnt, count);
    int& total = count < 0 ? item.m_UseCnt : item.m_GetCnt;
    // Spending raises a total as well: a count of -3 lowers m_CurCnt by 3 and raises m_UseCnt by
    // 3. The sum is made in double because the magnitude of the lowest int does not fit an int.
    total = ToInt(total + std::abs(static_cast<double>(count)));
    if (item.Category == ItemCategory::Box) Main::m_GiftBoxManager->UpdateBoxList();
}

void UserData::AddItem(int tablePosition, int count) {
    if (ItemTable* item = Main::m_GameTableManager->Find_ITM_Table(tablePosition)) AddItem(*item, count);
}

void UserData::AddPetCard(int tablePosition) {
    PetTable* pet = Main::m_GameTableManager->Find_PET_Table(tablePosition);
    if (pet) pet->m_HaveCardCnt = SaturatingAdd(pet->m_HaveCardCnt, 1);
}
