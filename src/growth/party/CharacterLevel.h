#pragma once

// The levels of the four characters, by slot.

// The cap before any rebirth.
inline constexpr int BaseLevelCap = 120;

int CharacterLevel(int slot);
int MaxCharacterLevel(int slot);
bool IsAtMaxLevel(int slot);

// Raises UserData::m_MaxExp, which gives the account's level, to what the character is known to have reached. The
// mark is not saved, so the login does this for all four.
void RaiseAccountExp(int slot);
