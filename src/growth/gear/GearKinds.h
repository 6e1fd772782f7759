/*
 * Describes each kind of gear as a struct of types, constants and static functions that serves as
 * a template argument, so the kind is settled at compile time and no object of it is needed. The
 * functions keep no state: they reach the windows through Main, and the stock, deck and points
 * through the user data, at the moment of the call. The angel description is narrower than the
 * other two. It has no deck window, picker, deck size, placing quest or lookup by id, so a
 * template that uses one of these cannot be instantiated with it.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Item.h"
#include "core/Main.h"
#include "core/record/UserData.h"

// Weapons, equipment and angels grow by the same rules in the same windows, which are templates over these three
// descriptions of what differs.

// What the layouts call the widgets that carry the kind's name.
struct GearFieldNames {
    // The names are views that own no text, so they need storage that lasts, as the string
    // literals below have.
    std::string_view name;
    std::string_view grade;
    std::string_view face;
    std::string_view secondFace;
    std::string_view refundedPoints;
};

// Lists a member under one of those names.
#define FIELD_NAMED(name, member) \
    Field(                        \
        name, [](auto& self) -> auto& { return self.member; })

// Weapons go by the name of runes in the quests and the points: placing one counts for SetRune,
// and growth draws on m_RunePoint.
struct WeaponKind {
    using Owned = WeaponData;
    using Row = WeaponTable;
    using Stat = WeaponStat;

    static constexpr int Stone = Item::WeaponStone;
    // Entries per character. The deck list is one run for the whole party, so entry / DeckSize
    // gives the character.
    static constexpr int DeckSize = WeaponDeckSize;
    static constexpr int PlacingQuest = QuestType::SetRune;
    // The last name is the same as for equipment. These are the layouts' names, so they can change
    // only together with the layouts.
    static constexpr GearFieldNames Fields{"m_WeaponNameLabel", "m_WeaponGradeSprite", "m_WeaponFaceSprite",
                                           "m_WeaponFace2Sprite", "m_ResultEquipExpPointLabel"};

    // A reference to Main's static member and not a copy, so each use sees what Main holds at that
    // time.
    static constexpr auto& DeckWindow = Main::m_WeaponSettingWindow;
    static constexpr auto& Picker = Main::m_WeaponSettingInvenWindow;
    static constexpr auto& InventoryWindow = Main::m_WeaponInvenWindow;
    static constexpr auto& DetailWindow = Main::m_WeaponEnchantWindow;
    static constexpr auto& UpgradePopup = Main::m_WeaponUpgradeWindow;
    static constexpr auto& ResultPopup = Main::m_WeaponUpgradeResultWindow;
    static constexpr auto& DismantlePopup = Main::m_DestoryWeaponResultWindow;

    // The live stock, not a copy: sorting it or erasing from it changes what the player owns.
    static Inventory<Owned>& Items() { return Main::m_UserData->m_WeaponInven; }
    // The shared pointer keeps the item alive for the caller even after it has left the inventory.
    static std::shared_ptr<Owned> Find(int id) { return Main::m_UserData->FindWeapon(id); }
    static void Remove(int id) { Main::m_UserData->RemoveWeapon(id); }
    // Item ids of all characters in a row. The span is a view, so writing through it changes the
    // deck itself.
    static std::span<int> Deck() { return Main::m_UserData->m_WeaponDeckList; }
    static int64_t Points() { return Main::m_UserData->m_RunePoint; }
    static void AddPoints(int64_t amount) { Main::m_UserData->AddRunePoint(amount); }

    // The level from which there is no further upgrade.
    static int AbsoluteCap(const Row&) { return 200; }
    static std::string EffectText(const Owned& item);

    // What follows each step of growth: quests, achievements and the deck's stats.
    static void OnLevelChanged(int level);
    static void OnUpgraded();
    static void OnDismantling();

    // Whether some weapon stands at its cap, with the stones for its upgrade at hand.
    static bool HasUpgradable();
};

// Equipment differs from weapons in its points, in a cap that each row sets and in a buff value
// that rises with every level.
struct EquipKind {
    using Owned = EquipData;
    using Row = EquipTable;
    using Stat = EquipStat;

    static constexpr int Stone = Item::EquipStone;
    static constexpr int DeckSize = EquipDeckSize;
    static constexpr int PlacingQuest = QuestType::SetEquip;
    static constexpr GearFieldNames Fields{"m_EquipNameLabel", "m_EquipGradeSprite", "m_EquipFaceSprite",
                                           "m_EquipFace2Sprite", "m_ResultEquipExpPointLabel"};

    static constexpr auto& DeckWindow = Main::m_EquipSettingWindow;
    static constexpr auto& Picker = Main::m_EquipSettingInvenWindow;
    static constexpr auto& InventoryWindow = Main::m_EquipInvenWindow;
    static constexpr auto& DetailWindow = Main::m_EquipEnchantWindow;
    static constexpr auto& UpgradePopup = Main::m_EquipUpgradeWindow;
    static constexpr auto& ResultPopup = Main::m_EquipUpgradeResultWindow;
    static constexpr auto& DismantlePopup = Main::m_DestoryEquipResultWindow;

    static Inventory<Owned>& Items() { return Main::m_UserData->m_EquipInven; }
    static std::shared_ptr<Owned> Find(int id) { return Main::m_UserData->FindEquip(id); }
    static void Remove(int id) { Main::m_UserData->RemoveEquip(id); }
    static std::span<int> Deck() { return Main::m_UserData->m_EquipDeckList; }
    // Equipment draws on m_WeaponPoint, while weapons use m_RunePoint. AddPoints must feed the
    // same balance that this reads.
    static int64_t Points() { return Main::m_UserData->m_WeaponPoint; }
    static void AddPoints(int64_t amount) { Main::m_UserData->AddWeaponPoint(amount); }

    static int AbsoluteCap(const Row& row) { return row.m_MaxLevel; }
    static std::string EffectText(const Owned& item);

    static void OnLevelChanged(int level);
    static void OnUpgraded();
    static void OnDismantling();
};

// Angels have no deck per character; one chosen id takes its place.
struct AngelKind {
    using Owned = AngelData;
    using Row = AngelTable;
    using Stat = AngelStat;

    static constexpr int Stone = Item::AngelStone;
    static constexpr GearFieldNames Fields{"m_AngelNameLabel", "m_AngelGradeSprite", "m_AngelFaceSprite",
                                           "m_AngelFace2Sprite", "m_ResultAngelExpPointLabel"};

    static constexpr auto& InventoryWindow = Main::m_AngelInvenWindow;
    static constexpr auto& DetailWindow = Main::m_AngelEnchantWindow;
    static constexpr auto& UpgradePopup = Main::m_AngelUpgradeWindow;
    static constexpr auto& ResultPopup = Main::m_AngelUpgradeResultWindow;
    static constexpr auto& DismantlePopup = Main::m_DestoryAngelResultWindow;

    static Inventory<Owned>& Items() { return Main::m_UserData->m_AngelInven; }
    static void Remove(int id) { Main::m_UserData->RemoveAngel(id); }
    // The chosen angel is a deck of one, which the whole party shares.
    static std::span<int> Deck() { return {&Main::m_UserData->m_CurSelectedAngelIndex, 1}; }
    static int64_t Points() { return Main::m_UserData->m_AngelPoint; }
    static void AddPoints(int64_t amount) { Main::m_UserData->AddAngelPoint(amount); }

    static int AbsoluteCap(const Row& row) { return row.m_MaxLevel; }
    static std::string EffectText(const Owned& item);

    // No quest or achievement is about angels.
    static void OnLevelChanged(int) {}
    // An empty body, not an absent one, lets a template call the same functions for all three
    // kinds.
    static void OnUpgraded() {}
    static void OnDismantling() {}
};
