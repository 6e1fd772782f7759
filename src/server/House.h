#pragma once

#include <string>
#include <string_view>

#include "server/Tables.h"

// The opponents that the server brings itself. Their strength follows the level table.
namespace server::House {

inline constexpr int LadderSlots = 25;

// Slots count from 1, the strongest.
std::string_view NameAt(int slot);
bool HasName(std::string_view name);

// A fight snapshot without its nickname and friend code.
std::string PartyAt(const Tables& tables, int slot, bool isEasyLeague);

// One value for each of the five raid bosses, with commas between them.
std::string RaidBossAttacks(const Tables& tables);
std::string RaidBossHealths(const Tables& tables);

}  // namespace server::House
