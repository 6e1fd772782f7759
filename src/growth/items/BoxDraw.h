#pragma once

#include <vector>

#include "core/tables/ItemTables.h"

// Whether that box can give that prize.
bool CanGive(const ItemTable& box, const GotchaTable& prize);

// Draws for so many boxes and credits what they give. The boxes themselves are not spent. The lines come best first:
// angels by quality, everything else by rarity.
std::vector<GotchaResultTable> DrawPrizes(const ItemTable& box, int count);
