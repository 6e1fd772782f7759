/*
 * Runs the errands in town that need no gear rules: quests, boxes, pets and the angel. Apart from
 * the quests, each first looks in the game's tables for something worth doing and returns before
 * opening a window if there is nothing. The loops then read the live rows again after every tap,
 * so it is the game's own changes to counts, ranks and quests that end them. Windows are closed
 * from the innermost outwards, which leaves the town clear for the next errand.
 */
#include "bot/Errands.h"

#include "bot/Hands.h"
#include "core/progress/QuestInfoWindow.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/GearCard.h"
#include "growth/gear/InvenWindow.h"
#include "growth/items/ItemInvenWindow.h"
#include "growth/items/ItemListSlot.h"
#include "growth/items/RefineResultWindow.h"
#include "growth/items/RefineWindow.h"
#include "growth/pets/PetInfoWindow.h"
#include "growth/pets/PetListSlot.h"
#include "growth/pets/PetListWindow.h"
#include "growth/pets/PetPassiveFirstShowWindow.h"
#include "lobby/field/LobbyNPCManager.h"
#include "lobby/hub/MainMenuWindow.h"
#include "modes/stages/ResetBoxWindow.h"

namespace {

// How far to the left of a person the hero stops.
constexpr float TalkingDistance = 130;
constexpr double ReadingTime = 4;

// The town dummy's box costs jewels to open.
bool IsWorthUsing(const ItemTable& item) {
    if (item.m_CurCnt <= 0) return false;
    // The reset is held back until the allowance is used up. A refill lifts the count above 0
    // again, which also ends the loop in OpenBoxes.
    if (item.index == Item::BoxReset) return Main::m_UserData->m_LeftBoxCnt <= 0;
    return item.Category == ItemCategory::Box && item.index != Item::TownBox;
}

void OpenAllOf(Hands& hands, const ItemTable& box) {
    // `box` must be the table's own row and not a copy, because the count falls only there.
    while (box.m_CurCnt > 0) {
        hands.Tap(Main::m_RefineWindow, "Click100");
        hands.Tap(Main::m_RefineWindow, "ClickRefineBtn");
        hands.Wait(ReadingTime);
        hands.Close(Main::m_RefineResultWindow);
    }
    hands.Close(Main::m_RefineWindow);
}

// Ranks beyond the last passive add nothing to the party.
bool IsWorthRaising(const PetTable& pet) {
    // With a PassiveCount of 5, say, a pet of rank 4 is raised once more and one of rank 5 is left
    // alone.
    return pet.m_CurRank < PetTable::PassiveCount && HasCardsForNextRank(pet);
}

}  // namespace

namespace Errands {

void VisitTownspeople(Hands& hands) {
    // A copy, so that sorting does not disturb the manager's list. Going by x takes the hero
    // through the town in one direction.
    std::vector<LobbyNPCSlot*> people = Main::m_LobbyNPCManager->m_SlotList;
    std::ranges::sort(people, {}, [](const LobbyNPCSlot* person) { return person->Position().x; });
    for (const LobbyNPCSlot* person : people) {
        // One person may have several things to settle in turn: a finished quest is handed in, a
        // new one is accepted, and the talk ends when m_pCurQuest is null.
        while (const QuestTable* quest = person->m_pCurQuest) {
            hands.WalkTo(person->Position().x - TalkingDistance);
            hands.Tap(person, "ClickNPC");
            hands.Wait(ReadingTime);
            hands.Tap(Main::m_QuestInfoWindow, IsComplete(*quest) ? "ClickGetQuestRewardBtn" : "ClickGetQuestBtn");
        }
    }
}

void OpenBoxes(Hands& hands) {
    Table<ItemTable>& items = Main::m_GameTableManager->m_ITM;
    if (!items.FindIf(IsWorthUsing)) return;
    hands.Tap(Main::m_MainMenuWindow, "ClickInventoryBtn");
    while (const ItemTable* item = items.FindIf(IsWorthUsing)) {
        // Fetched anew for every item, so that no tile from before the last tap is used. The tile
        // is matched by its row in the table, as its place in the bag is not known.
        const std::vector<ItemListSlot*> tiles = RowsOf<ItemListSlot>(Main::m_ItemInvenWindow);
        const auto tile = std::ranges::find(tiles, item, &ItemListSlot::m_pITM);
        if (tile == tiles.end()) throw Stuck(Format("the bag does not show item {0}", item->index));
        hands.Tap(*tile, "ClickBtn");
        item->index == Item::BoxReset ? hands.Tap(Main::m_ResetBoxWindow, "ClickResetBox") : OpenAllOf(hands, *item);
    }
    hands.Close(Main::m_ItemInvenWindow);
}

void RaisePets(Hands& hands) {
    Table<PetTable>& pets = Main::m_GameTableManager->m_PET;
    if (!pets.FindIf(IsWorthRaising)) return;
    hands.Tap(Main::m_MainMenuWindow, "ClickPetBtn");
    while (const PetTable* pet = pets.FindIf(IsWorthRaising)) {
        // Counts on the list showing a row for every pet, in the order of m_Index.
        hands.Tap(RowsOf<PetListSlot>(Main::m_PetListWindow).at(pet->m_Index), "ClickBtn");
        while (IsWorthRaising(*pet)) {
            hands.Tap(Main::m_PetInfoWindow, pet->m_CurRank == 0 ? "ClickSummon" : "ClickUpgrade");
            // This window is expected after each summon and each upgrade; if it does not come,
            // WaitFor throws.
            hands.WaitFor(*Main::m_PetPassiveFirstShowWindow->m_MainPanel);
            hands.Close(Main::m_PetPassiveFirstShowWindow);
        }
        hands.Close(Main::m_PetInfoWindow);
    }
    hands.Close(Main::m_PetListWindow);
}

void ChooseAngel(Hands& hands) {
    const UserData& user = *Main::m_UserData;
    // No angel counts as grade 0, so with none selected any angel of grade 1 or more is an
    // improvement.
    const auto gradeOf = [](const auto& angel) { return angel ? angel->Row()->m_iGrade : 0; };
    // A function and not a stored iterator, because opening the window reorders the list and the
    // best must be looked up again afterwards.
    const auto best = [&] { return std::ranges::max_element(user.m_AngelInven, {}, gradeOf); };
    // The check for an empty list must come first, as there would be no best to read. An equal
    // grade is not worth a change.
    if (user.m_AngelInven.empty() || gradeOf(*best()) <= gradeOf(user.FindAngel(user.m_CurSelectedAngelIndex))) return;

    // The window sorts the record's list into the order of its rows.
    hands.Tap(Main::m_MainMenuWindow, "ClickAngelBtn");
    hands.Tap(RowsOf<AngelInvenSlot>(Main::m_AngelInvenWindow).at(best() - user.m_AngelInven.begin()), "ClickBtn");
    hands.Tap(Main::m_AngelEnchantWindow, "ClickMasterPet");
    hands.TapIfEnabled(Main::m_AngelInvenWindow, "ClickDestroy80");
    hands.Close(Main::m_AngelInvenWindow);
}

}  // namespace Errands
