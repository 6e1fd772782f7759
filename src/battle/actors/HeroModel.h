#pragma once

#include <string>
#include <string_view>

// The one model that holds every party character in every skin.
inline constexpr std::string_view HeroModelName = "chr";

// The sprite of a character slot's face.
std::string_view HeroFace(int slot);

// The state in which a character slot does an action, such as "idle" or "attack1". An unknown skin gives the first.
std::string HeroState(int slot, std::string_view action, int skin);
// The same for a skill's animation, whose name already says which character casts it.
std::string HeroSkillState(int slot, std::string_view animation, int skin);
