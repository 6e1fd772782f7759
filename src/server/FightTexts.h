#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts from which other players' clients compute fights. Only sound ones are passed on.
namespace server {

// The seven stats and the level of a lobby character, each followed by a comma.
bool IsLobbyStatText(std::string_view text);

// A fight snapshot without the nickname and friend code at its head, which the server writes itself.
// Nothing unless it is a whole party that can send `teamSize` different characters into a fight.
std::optional<std::string> PartyOfSnapshot(std::string_view snapshot, int teamSize);

}  // namespace server
