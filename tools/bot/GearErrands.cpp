// The errands that weapons and equipment share.

#include <numeric>
#include <ranges>

#include "bot/Errands.h"
#include "bot/Hands.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/GearCard.h"
#include "growth/gear/GearRules.h"
#include "growth/gear/GearStat.h"
#include "growth/gear/InvenWindow.h"
#include "growth/gear/SettingInvenWindow.h"
#include "growth/gear/SettingWindow.h"
#include "growth/gear/UpgradeResultWindow.h"
#include "growth/gear/UpgradeWindow.h"
#include "lobby/hub/MainMenuWindow.h"

namespace {

// Seconds to keep the button down for each missing level: 20 levels take 3 s.
constexpr double HoldPerLevel = 0.15;
// The piece type that each slot of a deck takes. The last four slots form two pairs, so slots 6
// and 7 both take type 6.
constexpr std::array<int, EquipDeckSize> EquipSlotTypes{0, 1, 2, 3, 4, 5, 6, 6, 7, 7};

// By buff type, in half grades: attack is worth most, and gold and MP least.
constexpr std::array<int, BuffType::Count> BuffWorth{4, 2, 1, 0, 2, 3, 0, 2};

// What the picker of a deck's slot offers.
Inventory<WeaponData> Offer(WeaponKind, int /*slot*/) {
    // Any weapon fits any slot, so the slot is ignored. The unnamed first argument only picks the
    // overload for the kind.
    return Gear::Unplaced<WeaponKind>([](const WeaponData&) { return true; });
}

Inventory<EquipData> Offer(EquipKind, int slot) {
    return Gear::Unplaced<EquipKind>(
        [slot](const EquipData& piece) { return piece.Row()->m_iSlotType == EquipSlotTypes[slot]; });
}

// Each gives the row of the open picker that shows the offer's best. A weapon heads the tab of its type.
int FindRow(Hands& hands, const WeaponData& best, int /*positionInOffer*/) {
    // Opening the tab of the best weapon's type brings it to the first row, so its position in the
    // whole offer does not matter.
    hands.Tap(WeaponKind::Picker, Format("ClickRuneType{0}", best.Row()->m_iBuffType));
    return 0;
}

// The picker lists equipment in the order of the offer, so the position there is the row.
int FindRow(Hands&, const EquipData&, int positionInOffer) {
    return positionInOffer;
}

// A place counts the slots of all four decks.
template <class Kind>
class Outfitter {
public:
    Outfitter(Hands& hands, std::string_view menuButton) : m_Hands(hands), m_MenuButton(menuButton) {}

    // The buttons clear the inventory of the grades up to `poorGrade`.
    void Tend(int poorGrade, std::initializer_list<std::string_view> dismantleButtons) {
        // The best is put on before anything is dismantled, so that a poor piece which still beats
        // an empty place is used and not lost. The worst places choose first.
        for (const int place : PlacesFromTheWorst()) WearBest(place);
        // A piece that has been given any experience is spared from the count, whatever its grade.
        const auto isPoor = [=](const auto& item) { return item.Row()->m_iGrade <= poorGrade && item.m_iCurExp == 0; };
        // The count only decides whether to dismantle at all; which pieces go is up to the
        // buttons. `poorGrade` must therefore match what they clear.
        if (std::ssize(Gear::Unplaced<Kind>(isPoor)) >= Clutter) Dismantle(dismantleButtons);
        // Starts with the best places, since all draw on the same points and stones and these
        // should not run out on the weakest.
        for (const int place : PlacesFromTheWorst() | std::views::reverse) Improve(place);
        if (Kind::DeckWindow->m_isVisible) m_Hands.Close(Kind::DeckWindow);
    }

private:
    using ItemPtr = std::shared_ptr<typename Kind::Owned>;
    // With fewer poor pieces than this, the trip to the inventory is not made.
    static constexpr int Clutter = 5;

    static ItemPtr WornAt(int place) { return Kind::Find(Kind::Deck()[place]); }

    // In half grades: a grade 3 attack piece has 2 * 3 + 4 = 10, as much as a grade 5 piece whose
    // buff is worth 0. An empty place has 0.
    static int WorthOf(const ItemPtr& item) {
        return item ? 2 * item->Row()->m_iGrade + BuffWorth.at(item->Row()->m_iBuffType) : 0;
    }

    // Equal places take turns among the heroes, so that all four are armed alike.
    static std::vector<int> PlacesFromTheWorst() {
        std::vector<int> places(Kind::Deck().size());
        std::iota(places.begin(), places.end(), 0);
        // Among equal places the slot number within a deck decides, and the stable sort then keeps
        // the heroes in order. With all decks empty, every hero's slot 0 comes before anyone's
        // slot 1.
        std::ranges::stable_sort(places, {},
                                 [](int place) { return std::pair(WorthOf(WornAt(place)), place % Kind::DeckSize); });
        return places;
    }

    void OpenDecks() {
        if (!Kind::DeckWindow->m_isVisible) m_Hands.Tap(Main::m_MainMenuWindow, m_MenuButton);
    }

    void TapPlace(int place) {
        OpenDecks();
        // With decks of 10, place 23 is slot 3 of hero 2, whose tab is ClickSlot3 because the
        // buttons count from 1.
        const int hero = place / Kind::DeckSize;
        if (Kind::DeckWindow->m_CurShowDeckIndex != hero)
            m_Hands.Tap(Kind::DeckWindow, Format("ClickSlot{0}", hero + 1));
        // The field is looked up by its text, so this spelling has to match the window's.
        const Node* slot =
            Inspector::FieldOf(*Kind::DeckWindow, Format("m_SubWaeponSlot[{0}]", place % Kind::DeckSize));
        m_Hands.Tap(slot->Get<SettingSlot<Kind>>(), "ClickBtn");
    }

    void WearBest(int place) {
        // A function, because the taps below can change what is unplaced. The row must be worked
        // out from the offer as it stands when the picker is open.
        const auto offer = [place] { return Offer(Kind(), place % Kind::DeckSize); };
        const int worn = WorthOf(WornAt(place));
        // Only a strictly better piece is worth the taps, which also keeps equal pieces from being
        // swapped on every visit. Past this line the offer is expected not to be empty.
        if (std::ranges::none_of(offer(), [worn](const ItemPtr& item) { return WorthOf(item) > worn; })) return;
        // A filled place opens the details first, and the change button there has to be tapped
        // before the place will open the picker.
        if (WornAt(place)) {
            TapPlace(place);
            m_Hands.Tap(Kind::DetailWindow, "ClickChangeBtn");
        }
        TapPlace(place);
        const auto items = offer();
        const auto best = std::ranges::max_element(items, {}, WorthOf);
        const int row = FindRow(m_Hands, **best, best - items.begin());
        m_Hands.Tap(RowsOf<InvenSlot<Kind>>(Kind::Picker).at(row), "ClickBtn");
    }

    void Dismantle(std::initializer_list<std::string_view> buttons) {
        OpenDecks();
        m_Hands.Tap(Kind::DeckWindow, "ClickInvenBtn");
        // A button that is disabled is passed over, so one grade with nothing to clear does not
        // stop the others.
        for (const std::string_view button : buttons) m_Hands.TapIfEnabled(Kind::InventoryWindow, button);
        m_Hands.Close(Kind::InventoryWindow);
    }

    // Enchants only what can be paid for up to its cap, and upgrades only what adds attack or HP.
    void Improve(int place) {
        const ItemPtr item = WornAt(place);
        // Goes round between enchanting to the cap and upgrading, until one of the two is not
        // worth it or cannot be paid. An empty place ends it at once. The item is shared with the
        // game, so its new level and cap show on the next round.
        while (item) {
            const int cap = Kind::Stat::GetMaxLevel(*item);
            const int levelsLeft = cap - Gear::Level(*item);
            if (levelsLeft > 0) {
                // All or nothing: if the cap needs 1000 experience and the piece has 400, it takes
                // 600 points, and with 599 it is left as it is.
                if (Main::m_GameTableManager->Find_LVT_Table(cap)->m_iMinExp - item->m_iCurExp > Kind::Points()) return;
                TapPlace(place);
                m_Hands.Hold(Kind::DetailWindow, "OnPressEnchant", levelsLeft * HoldPerLevel);
                m_Hands.Close(Kind::DetailWindow);
            } else {
                if (!IsWorthUpgrading(*item, cap)) return;
                TapPlace(place);
                m_Hands.Tap(Kind::DetailWindow, "ClickUpgradeBtn");
                m_Hands.Tap(Kind::UpgradePopup, "ClickUpgrade");
                m_Hands.Close(Kind::ResultPopup);
            }
        }
    }

    static bool IsWorthUpgrading(const typename Kind::Owned& item, int cap) {
        constexpr int MostUpgrades = 2;
        const int buff = item.Row()->m_iBuffType;
        // Also asks for room under the absolute cap, since an upgrade is wanted here for the
        // levels it opens up, and for enough stones in hand.
        return (buff == BuffType::Attack || buff == BuffType::HP) && item.m_iCurUpGrade < MostUpgrades &&
               cap < Kind::AbsoluteCap(*item.Row()) && Gear::Held(Kind::Stone) >= Gear::UpgradeCost(item);
    }

    Hands& m_Hands;
    // Only a view, so the text must outlive the outfitter. The errands below pass literals.
    std::string_view m_MenuButton;
};

}  // namespace

void Errands::TendWeapons(Hands& hands) {
    Outfitter<WeaponKind>(hands, "ClickWeaponBtn").Tend(2, {"ClickDestroyAll", "ClickDestroyAll2"});
}

void Errands::TendEquipment(Hands& hands) {
    Outfitter<EquipKind>(hands, "ClickEquipBtn").Tend(3, {"ClickDestroyAllCron", "ClickDestroyAllMati"});
}
