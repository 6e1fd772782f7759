#pragma once

#include <algorithm>
#include <iterator>

#include "engine/base/Format.h"
#include "growth/gear/GearKinds.h"

// The rules that weapons, equipment and angels share.
namespace Gear {

int Level(const OwnedItem& item);

// How many of an item the player holds.
int Held(int tablePosition);
// In stones: 8, 16, 24...
int UpgradeCost(const OwnedItem& item);

// What dismantling gives back: the stones of every upgrade and of the next one, and all points spent plus a few.
struct Refund {
    int stones = 0;
    int64_t points = 0;

    Refund& Add(const OwnedItem& item);
};

std::string BuffText(int buffType, FormatArgument value);
std::string QualityText(const AngelData& angel);
// The row of pips that counts upgrades.
std::string UpgradeSprite(int64_t upgrades);

// Recomputes the four characters' stats.
void ResetPartyStats();

// Whether the item stands in the deck of any character, or is the chosen angel.
template <class Kind>
bool IsPlaced(int id) {
    const std::span<int> deck = Kind::Deck();
    return std::find(deck.begin(), deck.end(), id) != deck.end();
}

// The items that are not placed and that match, in the order they are owned. One whose table row is missing is never
// offered, so the windows need not ask.
template <class Kind>
Inventory<typename Kind::Owned> Unplaced(auto matches) {
    Inventory<typename Kind::Owned> items;
    std::ranges::copy_if(Kind::Items(), std::back_inserter(items), [&](const auto& item) {
        return item->Row() && matches(*item) && !IsPlaced<Kind>(item->m_id);
    });
    return items;
}

template <class Kind>
void Grant(const Refund& refund) {
    Main::m_UserData->AddItem(Kind::Stone, refund.stones);
    Kind::AddPoints(refund.points);
}

// Whether a bulk dismantle takes the item: it matches and is neither placed nor enchanted.
template <class Kind>
bool IsToDismantle(const auto& item, auto matches) {
    return item->Row() && item->m_iCurExp <= 0 && matches(*item) && !IsPlaced<Kind>(item->m_id);
}

// Whether a bulk dismantle would take anything, so that its button may be greyed when it would not.
template <class Kind>
bool AnyToDismantle(auto matches) {
    return std::ranges::any_of(Kind::Items(), [&](const auto& item) { return IsToDismantle<Kind>(item, matches); });
}

// Dismantles every matching item that is neither placed nor enchanted.
template <class Kind>
void DismantleAll(auto matches) {
    Refund refund;
    const size_t count = std::erase_if(Kind::Items(), [&](const auto& item) {
        const bool goes = IsToDismantle<Kind>(item, matches);
        if (goes) refund.Add(*item);
        return goes;
    });
    if (count > 0) Grant<Kind>(refund);
}

}  // namespace Gear
